<?xml version="1.0" encoding="UTF-8"?>
<!-- Castrel template "Compact": a list for feeds with many entries; the description opens on demand. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"
    exclude-result-prefixes="itunes">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:template match="/">
    <xsl:apply-templates select="rss/channel"/>
  </xsl:template>

  <xsl:template match="channel">
    <xsl:variable name="logo"><xsl:call-template name="logo-url"/></xsl:variable>
    <html lang="en">
      <head>
        <meta charset="UTF-8"/>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title><xsl:value-of select="normalize-space(title)"/></title>
        <style>
          body { margin: 0; background: #fff; color: #24292f; font: 14px/1.5 "Noto Sans", "DejaVu Sans", Arial, sans-serif; }
          .seite { max-width: 60em; margin: 0 auto; padding: 1.2em 1.2em 2em; }
          header { display: flex; gap: 1em; align-items: flex-start; padding-bottom: .8em; border-bottom: 2px solid #d0d7de; }
          header .logo { flex: none; width: 64px; height: 64px; object-fit: contain; }
          .ersatz { display: flex; width: 100%; height: 100%; align-items: center; justify-content: center; border-radius: 6px; background: #0969da; color: #fff; font-size: 2em; font-weight: 600; }
          h1 { margin: 0; font-size: 1.5em; }
          .kanal { margin: .2em 0 0; color: #57606a; }
          .kanal p { margin: 0; }
          .angaben { margin: .3em 0 0; font-size: .85em; color: #57606a; }
          .angaben a { color: #0969da; }
          ol { list-style: none; margin: 0; padding: 0; }
          li.eintrag { display: grid; grid-template-columns: 6.5em 1fr auto; gap: .2em 1em; padding: .45em .3em; border-bottom: 1px solid #eaeef2; }
          li.eintrag:nth-child(even) { background: #f6f8fa; }
          .datum { color: #57606a; font-variant-numeric: tabular-nums; white-space: nowrap; }
          .titel a { color: #0969da; text-decoration: none; font-weight: 600; }
          .titel a:hover { text-decoration: underline; }
          .titel .ohne { font-weight: 600; }
          details { grid-column: 2 / 4; }
          summary { cursor: pointer; color: #57606a; font-size: .85em; }
          details .text { padding: .3em 0 .2em; }
          details .text img { max-width: 100%; height: auto; }
          .anhang a { color: #1a7f37; text-decoration: none; font-size: .9em; white-space: nowrap; }
          .anhang a:hover { text-decoration: underline; }
          .leer { color: #57606a; font-style: italic; padding: 1em .3em; }
          footer { margin-top: 1.5em; color: #8c959f; font-size: .8em; }
        </style>
      </head>
      <body>
        <div class="seite">
          <header>
            <xsl:if test="$logo != ''"><object class="logo" data="{$logo}" title="{normalize-space(image/title)}"><span class="ersatz"><xsl:value-of select="substring(normalize-space(title), 1, 1)"/></span></object></xsl:if>
            <div>
              <h1><xsl:value-of select="normalize-space(title)"/></h1>
              <div class="kanal"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
              <p class="angaben">
                <xsl:value-of select="count(item)"/><xsl:choose><xsl:when test="count(item) = 1"> entry</xsl:when><xsl:otherwise> entries</xsl:otherwise></xsl:choose>
                <xsl:if test="normalize-space(itunes:author) != ''"> · <xsl:value-of select="normalize-space(itunes:author)"/></xsl:if>
                <xsl:if test="normalize-space(pubDate) != ''"> · As of <xsl:call-template name="datum"><xsl:with-param name="text" select="pubDate"/></xsl:call-template></xsl:if>
                <xsl:if test="normalize-space(link) != ''"> · <a href="{normalize-space(link)}">To the website</a></xsl:if>
              </p>
            </div>
          </header>
          <ol>
            <xsl:apply-templates select="item"/>
          </ol>
          <xsl:if test="not(item)"><p class="leer">This feed has no entries yet.</p></xsl:if>
          <footer>
            <xsl:if test="normalize-space(copyright) != ''"><xsl:value-of select="normalize-space(copyright)"/> · </xsl:if>
            Ein Feed – abonnierbar mit jedem Feedreader.
          </footer>
        </div>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="item">
    <li class="eintrag">
      <span class="datum"><xsl:call-template name="datum-kurz"><xsl:with-param name="text" select="pubDate"/></xsl:call-template></span>
      <span class="titel">
        <xsl:choose>
          <xsl:when test="normalize-space(link) != ''">
            <a href="{normalize-space(link)}"><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></a>
          </xsl:when>
          <xsl:otherwise><span class="ohne"><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></span></xsl:otherwise>
        </xsl:choose>
      </span>
      <span class="anhang">
        <xsl:if test="normalize-space(enclosure/@url) != ''">
          <xsl:variable name="g"><xsl:call-template name="groesse"><xsl:with-param name="bytes" select="enclosure/@length"/></xsl:call-template></xsl:variable>
          <a href="{normalize-space(enclosure/@url)}">↓ <xsl:call-template name="anhang-text"><xsl:with-param name="typ" select="enclosure/@type"/></xsl:call-template><xsl:if test="$g != ''"> (<xsl:value-of select="$g"/>)</xsl:if></a>
        </xsl:if>
      </span>
      <xsl:if test="normalize-space(description) != ''">
        <details>
          <summary>Description<xsl:if test="normalize-space(author) != ''"> · <xsl:value-of select="normalize-space(author)"/></xsl:if><xsl:if test="normalize-space(itunes:duration) != ''"> · length <xsl:value-of select="normalize-space(itunes:duration)"/></xsl:if></summary>
          <div class="text"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
        </details>
      </xsl:if>
    </li>
  </xsl:template>

  <!-- ===== shared helpers (the same in every template of this folder) ===== -->
  <xsl:decimal-format name="de" decimal-separator="." grouping-separator=","/>

  <!-- An RFC 822 date ("Tue, 5 Feb 2008 14:30:00 +0100") as English text; anything else as it stands. -->
  <xsl:template name="datum">
    <xsl:param name="text"/>
    <xsl:variable name="t" select="normalize-space($text)"/>
    <xsl:variable name="rest">
      <xsl:choose>
        <xsl:when test="contains($t, ',')"><xsl:value-of select="normalize-space(substring-after($t, ','))"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="tag" select="substring-before($rest, ' ')"/>
    <xsl:variable name="r2" select="substring-after($rest, ' ')"/>
    <xsl:variable name="mon" select="substring-before($r2, ' ')"/>
    <xsl:variable name="r3" select="substring-after($r2, ' ')"/>
    <xsl:variable name="jahr">
      <xsl:choose>
        <xsl:when test="contains($r3, ' ')"><xsl:value-of select="substring-before($r3, ' ')"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$r3"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="zeit" select="substring(substring-after($r3, ' '), 1, 5)"/>
    <xsl:variable name="monat">
      <xsl:choose>
        <xsl:when test="$mon = 'Jan'">January</xsl:when>
        <xsl:when test="$mon = 'Feb'">February</xsl:when>
        <xsl:when test="$mon = 'Mar'">March</xsl:when>
        <xsl:when test="$mon = 'Apr'">April</xsl:when>
        <xsl:when test="$mon = 'May'">May</xsl:when>
        <xsl:when test="$mon = 'Jun'">June</xsl:when>
        <xsl:when test="$mon = 'Jul'">July</xsl:when>
        <xsl:when test="$mon = 'Aug'">August</xsl:when>
        <xsl:when test="$mon = 'Sep'">September</xsl:when>
        <xsl:when test="$mon = 'Oct'">October</xsl:when>
        <xsl:when test="$mon = 'Nov'">November</xsl:when>
        <xsl:when test="$mon = 'Dec'">December</xsl:when>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$monat != '' and number($tag) = number($tag) and number($jahr) = number($jahr)">
        <xsl:value-of select="concat(number($tag), ' ', $monat, ' ', $jahr)"/>
        <xsl:if test="string-length($zeit) = 5 and $zeit != '00:00'">
          <xsl:value-of select="concat(', ', $zeit)"/>
        </xsl:if>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The size of an enclosure in bytes as English text. -->
  <xsl:template name="groesse">
    <xsl:param name="bytes"/>
    <xsl:choose>
      <xsl:when test="not(number($bytes) &gt; 0)"/>
      <xsl:when test="$bytes &gt;= 1048576"><xsl:value-of select="format-number($bytes div 1048576, '#,##0.0', 'de')"/> MB</xsl:when>
      <xsl:when test="$bytes &gt;= 1024"><xsl:value-of select="format-number($bytes div 1024, '#,##0', 'de')"/> KB</xsl:when>
      <xsl:otherwise><xsl:value-of select="$bytes"/> bytes</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- What an enclosure holds, from its MIME type. -->
  <xsl:template name="anhang-text">
    <xsl:param name="typ"/>
    <xsl:choose>
      <xsl:when test="starts-with($typ, 'audio/')">Listen</xsl:when>
      <xsl:when test="starts-with($typ, 'video/')">Watch</xsl:when>
      <xsl:otherwise>Download</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The channel logo: the RSS image, else the podcast image (attribute or text). -->
  <xsl:template name="logo-url">
    <xsl:choose>
      <xsl:when test="normalize-space(image/url) != ''"><xsl:value-of select="normalize-space(image/url)"/></xsl:when>
      <xsl:when test="normalize-space(itunes:image/@href) != ''"><xsl:value-of select="normalize-space(itunes:image/@href)"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="normalize-space(itunes:image)"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
  <!-- An RFC 822 date as "15.03.2024"; anything else as it stands. -->
  <xsl:template name="datum-kurz">
    <xsl:param name="text"/>
    <xsl:variable name="t" select="normalize-space($text)"/>
    <xsl:variable name="rest">
      <xsl:choose>
        <xsl:when test="contains($t, ',')"><xsl:value-of select="normalize-space(substring-after($t, ','))"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="tag" select="substring-before($rest, ' ')"/>
    <xsl:variable name="r2" select="substring-after($rest, ' ')"/>
    <xsl:variable name="mon" select="substring-before($r2, ' ')"/>
    <xsl:variable name="r3" select="substring-after($r2, ' ')"/>
    <xsl:variable name="jahr">
      <xsl:choose>
        <xsl:when test="contains($r3, ' ')"><xsl:value-of select="substring-before($r3, ' ')"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$r3"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="nummer" select="(string-length(substring-before('JanFebMarAprMayJunJulAugSepOctNovDec', $mon)) div 3) + 1"/>
    <xsl:choose>
      <xsl:when test="string-length($mon) = 3 and contains('JanFebMarAprMayJunJulAugSepOctNovDec', $mon) and number($tag) = number($tag) and number($jahr) = number($jahr)">
        <xsl:value-of select="concat($jahr, '-', format-number($nummer, '00'), '-', format-number($tag, '00'))"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>

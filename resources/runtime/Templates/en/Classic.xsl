<?xml version="1.0" encoding="UTF-8"?>
<!-- Castrel template "Classic": a calm newspaper page in a serif font. -->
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
          body { margin: 0; background: #fdfcf8; color: #222; font: 17px/1.55 Georgia, "DejaVu Serif", "Liberation Serif", serif; }
          .seite { max-width: 46em; margin: 0 auto; padding: 2em 1.5em 3em; }
          header { display: flex; gap: 1.2em; align-items: center; border-bottom: 3px double #444; padding-bottom: 1em; }
          header .logo { flex: none; width: 112px; height: 112px; object-fit: contain; }
          .ersatz { display: flex; width: 100%; height: 100%; align-items: center; justify-content: center; border: 1px solid #444; font-size: 3.4em; color: #6b1d1d; }
          h1 { margin: 0; font-size: 2.1em; line-height: 1.15; font-weight: normal; }
          .untertitel { margin: .3em 0 0; font-style: italic; color: #555; }
          .kanal { margin: 1em 0 .5em; }
          .angaben { color: #666; font-size: .85em; }
          .angaben a { color: inherit; }
          article { border-bottom: 1px solid #ccc; padding: 1.3em 0; }
          article h2 { margin: 0 0 .2em; font-size: 1.35em; font-weight: normal; }
          article h2 a { color: #6b1d1d; text-decoration: none; }
          article h2 a:hover { text-decoration: underline; }
          .datum { font-variant: small-caps; letter-spacing: .04em; color: #777; font-size: .9em; }
          .text img { max-width: 100%; height: auto; }
          .anhang { margin: .6em 0 0; font-size: .9em; }
          .anhang a { color: #6b1d1d; }
          .fuss { font-size: .85em; color: #777; margin: .6em 0 0; }
          .fuss a { color: inherit; }
          .leer { font-style: italic; color: #777; }
          footer { margin-top: 2em; font-size: .8em; color: #888; text-align: center; }
        </style>
      </head>
      <body>
        <div class="seite">
          <header>
            <xsl:if test="$logo != ''">
              <object class="logo" data="{$logo}" title="{normalize-space(image/title)}"><span class="ersatz"><xsl:value-of select="substring(normalize-space(title), 1, 1)"/></span></object>
            </xsl:if>
            <div>
              <h1><xsl:value-of select="normalize-space(title)"/></h1>
              <xsl:if test="normalize-space(itunes:subtitle) != ''">
                <p class="untertitel"><xsl:value-of select="normalize-space(itunes:subtitle)"/></p>
              </xsl:if>
            </div>
          </header>
          <div class="kanal"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
          <p class="angaben">
            <xsl:if test="normalize-space(itunes:author) != ''">By <xsl:value-of select="normalize-space(itunes:author)"/> · </xsl:if>
            <xsl:if test="normalize-space(pubDate) != ''">As of <xsl:call-template name="datum"><xsl:with-param name="text" select="pubDate"/></xsl:call-template> · </xsl:if>
            <xsl:if test="normalize-space(link) != ''"><a href="{normalize-space(link)}">To the website</a></xsl:if>
          </p>
          <xsl:apply-templates select="item"/>
          <xsl:if test="not(item)"><p class="leer">This feed has no entries yet.</p></xsl:if>
          <footer>
            <xsl:if test="normalize-space(copyright) != ''"><xsl:value-of select="normalize-space(copyright)"/><br/></xsl:if>
            Dies ist ein Feed. Abonnieren Sie ihn mit einem Feedreader oder einer Podcast-App, indem Sie die Adresse dieser Seite dort eintragen.
          </footer>
        </div>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="item">
    <article>
      <h2>
        <xsl:choose>
          <xsl:when test="normalize-space(link) != ''">
            <a href="{normalize-space(link)}"><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></a>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></xsl:otherwise>
        </xsl:choose>
      </h2>
      <xsl:if test="normalize-space(pubDate) != ''">
        <div class="datum"><xsl:call-template name="datum"><xsl:with-param name="text" select="pubDate"/></xsl:call-template></div>
      </xsl:if>
      <div class="text"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
      <xsl:if test="normalize-space(enclosure/@url) != ''">
        <p class="anhang">
          <a href="{normalize-space(enclosure/@url)}"><xsl:call-template name="anhang-text"><xsl:with-param name="typ" select="enclosure/@type"/></xsl:call-template></a>
          <xsl:variable name="g"><xsl:call-template name="groesse"><xsl:with-param name="bytes" select="enclosure/@length"/></xsl:call-template></xsl:variable>
          <xsl:if test="normalize-space(enclosure/@type) != '' or $g != '' or normalize-space(itunes:duration) != ''">
            (<xsl:value-of select="normalize-space(enclosure/@type)"/>
            <xsl:if test="$g != ''"><xsl:if test="normalize-space(enclosure/@type) != ''">, </xsl:if><xsl:value-of select="$g"/></xsl:if>
            <xsl:if test="normalize-space(itunes:duration) != ''">, length <xsl:value-of select="normalize-space(itunes:duration)"/></xsl:if>)
          </xsl:if>
        </p>
      </xsl:if>
      <xsl:if test="normalize-space(author) != '' or normalize-space(comments) != '' or normalize-space(source) != ''">
        <p class="fuss">
          <xsl:if test="normalize-space(author) != ''">Author: <xsl:value-of select="normalize-space(author)"/> </xsl:if>
          <xsl:if test="normalize-space(comments) != ''"> · <a href="{normalize-space(comments)}">Comments</a></xsl:if>
          <xsl:if test="normalize-space(source) != ''"> · Source: <a href="{normalize-space(source/@url)}"><xsl:value-of select="normalize-space(source)"/></a></xsl:if>
        </p>
      </xsl:if>
    </article>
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
</xsl:stylesheet>

<?xml version="1.0" encoding="UTF-8"?>
<!-- Castrel template "Modern": light cards on grey, the header in petrol. -->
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
          * { box-sizing: border-box; }
          body { margin: 0; background: #eef1f4; color: #1f2933; font: 15px/1.6 system-ui, "Segoe UI", Cantarell, "Noto Sans", "DejaVu Sans", sans-serif; }
          .kopf { background: linear-gradient(135deg, #0f5e6e, #1b8a8f); color: #fff; padding: 2em 1.5em 2.4em; }
          .kopf-innen { max-width: 52em; margin: 0 auto; display: flex; gap: 1.4em; align-items: center; }
          .kopf .logo { flex: none; width: 112px; height: 112px; object-fit: cover; border-radius: 14px; box-shadow: 0 4px 14px rgba(0,0,0,.25); background: #fff; overflow: hidden; }
          .ersatz { display: flex; width: 100%; height: 100%; align-items: center; justify-content: center; background: #f0b429; color: #0f5e6e; font-size: 3.4em; font-weight: 700; }
          .kopf h1 { margin: 0; font-size: 2em; line-height: 1.2; }
          .kopf .untertitel { margin: .2em 0 0; opacity: .85; font-size: 1.05em; }
          .kopf .kanal { margin: .6em 0 0; opacity: .95; }
          .kopf .kanal p { margin: 0; }
          .kopf a { color: #fff; }
          .chips { margin: .8em 0 0; display: flex; flex-wrap: wrap; gap: .4em; font-size: .82em; }
          .chip { background: rgba(255,255,255,.18); border-radius: 999px; padding: .15em .75em; text-decoration: none; }
          main { max-width: 52em; margin: -1.2em auto 2em; padding: 0 1.5em; }
          .karte { background: #fff; border-radius: 10px; box-shadow: 0 1px 3px rgba(16,42,67,.12); padding: 1.1em 1.4em 1.2em; margin: 0 0 1em; }
          .karte h2 { margin: 0; font-size: 1.2em; line-height: 1.35; }
          .karte h2 a { color: #0f5e6e; text-decoration: none; }
          .karte h2 a:hover { text-decoration: underline; }
          .datum { color: #7b8794; font-size: .85em; margin: .15em 0 .5em; }
          .text img { max-width: 100%; height: auto; border-radius: 6px; }
          .anhang { display: inline-flex; align-items: center; gap: .5em; margin: .4em 0 0; padding: .35em .9em; border-radius: 6px; background: #e6f4f1; color: #0f5e6e; text-decoration: none; font-weight: 600; font-size: .9em; }
          .anhang:hover { background: #d2ece6; }
          .anhang small { font-weight: normal; color: #52606d; }
          .fuss { font-size: .82em; color: #7b8794; margin: .7em 0 0; }
          .fuss a { color: inherit; }
          .leer { text-align: center; color: #7b8794; padding: 2em; }
          footer { max-width: 52em; margin: 0 auto 2em; padding: 0 1.5em; color: #7b8794; font-size: .8em; text-align: center; }
        </style>
      </head>
      <body>
        <div class="kopf">
          <div class="kopf-innen">
            <xsl:if test="$logo != ''">
              <object class="logo" data="{$logo}" title="{normalize-space(image/title)}"><span class="ersatz"><xsl:value-of select="substring(normalize-space(title), 1, 1)"/></span></object>
            </xsl:if>
            <div>
              <h1><xsl:value-of select="normalize-space(title)"/></h1>
              <xsl:if test="normalize-space(itunes:subtitle) != ''">
                <p class="untertitel"><xsl:value-of select="normalize-space(itunes:subtitle)"/></p>
              </xsl:if>
              <div class="kanal"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
              <div class="chips">
                <xsl:if test="normalize-space(itunes:author) != ''"><span class="chip"><xsl:value-of select="normalize-space(itunes:author)"/></span></xsl:if>
                <xsl:if test="normalize-space(pubDate) != ''"><span class="chip">As of <xsl:call-template name="datum"><xsl:with-param name="text" select="pubDate"/></xsl:call-template></span></xsl:if>
                <span class="chip"><xsl:value-of select="count(item)"/><xsl:choose><xsl:when test="count(item) = 1"> entry</xsl:when><xsl:otherwise> entries</xsl:otherwise></xsl:choose></span>
                <xsl:if test="normalize-space(link) != ''"><a class="chip" href="{normalize-space(link)}">To the website ›</a></xsl:if>
              </div>
            </div>
          </div>
        </div>
        <main>
          <xsl:apply-templates select="item"/>
          <xsl:if test="not(item)"><div class="karte leer">This feed has no entries yet.</div></xsl:if>
        </main>
        <footer>
          <xsl:if test="normalize-space(copyright) != ''"><xsl:value-of select="normalize-space(copyright)"/> · </xsl:if>
          Diese Seite zeigt einen Feed. Tragen Sie ihre Adresse in Ihren Feedreader oder Ihre Podcast-App ein, um ihn zu abonnieren.
        </footer>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="item">
    <article class="karte">
      <h2>
        <xsl:choose>
          <xsl:when test="normalize-space(link) != ''">
            <a href="{normalize-space(link)}"><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></a>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="normalize-space(title)"/><xsl:if test="normalize-space(title) = ''">(untitled)</xsl:if></xsl:otherwise>
        </xsl:choose>
      </h2>
      <div class="datum">
        <xsl:if test="normalize-space(pubDate) != ''"><xsl:call-template name="datum"><xsl:with-param name="text" select="pubDate"/></xsl:call-template></xsl:if>
        <xsl:if test="normalize-space(author) != ''"><xsl:if test="normalize-space(pubDate) != ''"> · </xsl:if><xsl:value-of select="normalize-space(author)"/></xsl:if>
      </div>
      <div class="text"><xsl:value-of select="description" disable-output-escaping="yes"/></div>
      <xsl:if test="normalize-space(enclosure/@url) != ''">
        <xsl:variable name="g"><xsl:call-template name="groesse"><xsl:with-param name="bytes" select="enclosure/@length"/></xsl:call-template></xsl:variable>
        <a class="anhang" href="{normalize-space(enclosure/@url)}">
          <span>▶</span>
          <xsl:call-template name="anhang-text"><xsl:with-param name="typ" select="enclosure/@type"/></xsl:call-template>
          <small>
            <xsl:value-of select="normalize-space(itunes:duration)"/>
            <xsl:if test="normalize-space(itunes:duration) != '' and $g != ''"> · </xsl:if>
            <xsl:value-of select="$g"/>
          </small>
        </a>
      </xsl:if>
      <xsl:if test="normalize-space(comments) != '' or normalize-space(source) != ''">
        <p class="fuss">
          <xsl:if test="normalize-space(comments) != ''"><a href="{normalize-space(comments)}">Comments</a></xsl:if>
          <xsl:if test="normalize-space(source) != ''"><xsl:if test="normalize-space(comments) != ''"> · </xsl:if>Source: <a href="{normalize-space(source/@url)}"><xsl:value-of select="normalize-space(source)"/></a></xsl:if>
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

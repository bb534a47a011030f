<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Orvanta Castrel</source>
        <translation>Orvanta Castrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Editor für RSS-Feeds und Podcasts</source>
        <translation>Editor for RSS feeds and podcasts</translation>
    </message>
    <message>
        <source>Castrel Homepage</source>
        <translation>Castrel Homepage</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>Über Castrel</source>
        <translation>About Castrel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>AddressDocumentTexts</name>
    <message>
        <source>Von Adresse öffnen</source>
        <translation>Open from Address</translation>
    </message>
    <message>
        <source>&amp;Adresse des Feeds (http:// oder https://):</source>
        <translation>&amp;Address of the feed (http:// or https://):</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Adresse des Feeds an; sie beginnt mit http:// oder https://.</source>
        <translation>Please give the address of the feed; it starts with http:// or https://.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Einen Standard-Browser wählen Sie in den Einstellungen Ihrer Arbeitsumgebung (Standardanwendungen, Web-Browser) oder im Terminal, etwa mit: xdg-settings set default-web-browser firefox-esr.desktop</source>
        <translation>Choose a default browser in the settings of your desktop (default applications, web browser) or in a terminal, for example with: xdg-settings set default-web-browser firefox-esr.desktop</translation>
    </message>
    <message>
        <source>„%1“ kann nicht im Browser geöffnet werden: Der Standard-Browser Ihrer Arbeitsumgebung, das Programm „%2“, lässt sich nicht starten.</source>
        <translation>“%1” cannot be opened in the browser: the default browser of your desktop, the program “%2”, cannot be started.</translation>
    </message>
    <message>
        <source>Ihre Arbeitsumgebung nennt keinen Standard-Browser, und das Programm „%1“ (Paket xdg-utils), das sonst einen wählt, ist nicht installiert.</source>
        <translation>your desktop names no default browser, and the program “%1” (package xdg-utils), which would otherwise choose one, is not installed.</translation>
    </message>
    <message>
        <source>Ihre Arbeitsumgebung nennt keinen Standard-Browser, und das Programm „%1“ fand keines, das die Adresse öffnet.</source>
        <translation>your desktop names no default browser, and the program “%1” found none that opens the address.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht im Browser geöffnet werden: %2</source>
        <translation>“%1” cannot be opened in the browser: %2</translation>
    </message>
</context>
<context>
    <name>ChaptersDialog</name>
    <message>
        <source>Kapitel bearbeiten</source>
        <translation>Edit Chapters</translation>
    </message>
    <message>
        <source>Kapitel&amp;datei:</source>
        <translation>Chapters &amp;file:</translation>
    </message>
    <message>
        <source>Hier neben dem Feed werden die Kapitel im JSON-Kapitelformat gespeichert</source>
        <translation>The chapters are saved here, beside the feed, in the JSON chapters format</translation>
    </message>
    <message>
        <source>&amp;Adresse:</source>
        <translation>Addr&amp;ess:</translation>
    </message>
    <message>
        <source>Unter dieser Adresse finden Podcast-Apps die Kapiteldatei, wenn sie hochgeladen ist</source>
        <translation>Podcast apps find the chapters file at this address once it is uploaded</translation>
    </message>
    <message>
        <source>Kapitel laden:</source>
        <translation>Load chapters:</translation>
    </message>
    <message>
        <source>Aus der &amp;Kapiteldatei</source>
        <translation>From the &amp;chapters file</translation>
    </message>
    <message>
        <source>Die Kapiteldatei der Folge laden: die Datei neben dem Feed oder die unter der Adresse</source>
        <translation>Load the episode&apos;s chapters file: the file beside the feed or the one at the address</translation>
    </message>
    <message>
        <source>&amp;JSON-Datei …</source>
        <translation>&amp;JSON file …</translation>
    </message>
    <message>
        <source>Eine andere Kapiteldatei im JSON-Kapitelformat öffnen</source>
        <translation>Open another chapters file in the JSON chapters format</translation>
    </message>
    <message>
        <source>Aus der &amp;Mediendatei</source>
        <translation>From the &amp;media file</translation>
    </message>
    <message>
        <source>Die Kapitel (ID3-Kapitelrahmen) aus der MP3-Datei der Folge lesen</source>
        <translation>Read the chapters (ID3 chapter frames) from the episode&apos;s MP3 file</translation>
    </message>
    <message>
        <source>M&amp;P3-Datei …</source>
        <translation>M&amp;P3 file …</translation>
    </message>
    <message>
        <source>Die Kapitel (ID3-Kapitelrahmen) aus einer anderen MP3-Datei lesen</source>
        <translation>Read the chapters (ID3 chapter frames) from another MP3 file</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis</source>
        <translation>Table of contents</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Ein Kapitel nach dem markierten einfügen</source>
        <translation>Insert a chapter after the selected one</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Das markierte Kapitel entfernen</source>
        <translation>Remove the selected chapter</translation>
    </message>
    <message>
        <source>Nach &amp;oben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Das markierte Kapitel eine Zeile nach oben schieben</source>
        <translation>Move the selected chapter up one row</translation>
    </message>
    <message>
        <source>Nach &amp;unten</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Das markierte Kapitel eine Zeile nach unten schieben</source>
        <translation>Move the selected chapter down one row</translation>
    </message>
    <message>
        <source>Beginn im Format HH:MM:SS oder in Sekunden, Bruchteile nach dem Punkt (00:01:30.5).</source>
        <translation>Start as HH:MM:SS or in seconds, fractions after the point (00:01:30.5).</translation>
    </message>
    <message>
        <source>&amp;Speichern und übernehmen</source>
        <translation>&amp;Save and apply</translation>
    </message>
    <message>
        <source>Die Kapiteldatei neben dem Feed speichern und ihre Adresse in die Folge eintragen</source>
        <translation>Save the chapters file beside the feed and enter its address in the episode</translation>
    </message>
    <message>
        <source>Die Kapiteldatei &quot;%1&quot; liegt weder neben dem Feed noch unter einer http- oder https-Adresse.</source>
        <translation>The chapters file &quot;%1&quot; is neither beside the feed nor at an http or https address.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>HTTP-Status %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source>Die Kapiteldatei &quot;%1&quot; konnte nicht geladen werden: %2</source>
        <translation>The chapters file &quot;%1&quot; could not be loaded: %2</translation>
    </message>
    <message>
        <source>Die Kapitel in der Tabelle werden ersetzt. Fortfahren?</source>
        <translation>The chapters in the table will be replaced. Continue?</translation>
    </message>
    <message>
        <source>Kapiteldatei öffnen</source>
        <translation>Open Chapters File</translation>
    </message>
    <message>
        <source>Kapiteldateien (*.json);;Alle Dateien (*)</source>
        <translation>Chapters files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>MP3-Datei mit Kapiteln wählen</source>
        <translation>Choose MP3 File with Chapters</translation>
    </message>
    <message>
        <source>MP3-Dateien (*.mp3);;Alle Dateien (*)</source>
        <translation>MP3 files (*.mp3);;All files (*)</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zuerst den Feed: Die Kapiteldatei wird neben ihm gespeichert.</source>
        <translation>Please save the feed first: the chapters file is saved beside it.</translation>
    </message>
    <message>
        <source>Der Beginn von Kapitel %1 ist keine Zeit. Bitte im Format HH:MM:SS oder in Sekunden angeben.</source>
        <translation>The start of chapter %1 is not a time. Please give it as HH:MM:SS or in seconds.</translation>
    </message>
    <message>
        <source>Podcast-Apps könnten mit diesen Kapiteln stolpern:

%1

Trotzdem speichern?</source>
        <translation>Podcast apps may stumble over these chapters:

%1

Save anyway?</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; ist keine vollständige http- oder https-Adresse; Podcast-Apps finden die Kapitel so nicht. Trotzdem übernehmen?</source>
        <translation>The address &quot;%1&quot; is no complete http or https address; podcast apps will not find the chapters. Apply anyway?</translation>
    </message>
    <message>
        <source>Neben dem Feed gibt es schon eine Kapiteldatei &quot;%1&quot;. Durch diese Kapitel ersetzen?</source>
        <translation>There already is a chapters file &quot;%1&quot; beside the feed. Replace it by these chapters?</translation>
    </message>
    <message>
        <source>Beginn im Format HH:MM:SS (oder in Sekunden), Titel, Bild- und Link-Adresse je Kapitel; ohne Haken im Inhaltsverzeichnis zeigen Apps das Kapitel nicht in der Kapitelliste</source>
        <translation>Start as HH:MM:SS (or in seconds), title, image and link address of each chapter; without the table of contents mark apps leave the chapter out of their chapter list</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>CheckResultsDock</name>
    <message>
        <source>Prüfergebnis</source>
        <translation>Check result</translation>
    </message>
    <message>
        <source>Online prüfen</source>
        <translation>Check online</translation>
    </message>
    <message>
        <source>Fragt jede Mediendatei, das Logo und das Cover beim Server an: erreichbar, Dateigröße, Typ, Teilbereiche (byte ranges), Format und Größe des Covers.</source>
        <translation>Asks the server for each media file, the logo and the cover: reachable, file size, type, byte ranges, format and size of the cover.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Prüft den Feed mit allen Änderungen noch einmal (F7)</source>
        <translation>Checks the feed again with all changes (F7)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bricht die Online-Prüfung ab</source>
        <translation>Cancels the online check</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste führt zum Feld</source>
        <translation>Double-click or Enter takes you to the field</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Noch nicht geprüft.</source>
        <translation>Not checked yet.</translation>
    </message>
    <message>
        <source>Keine Befunde: Der Feed erfüllt die gewählten Regeln.</source>
        <translation>No findings: the feed meets the chosen rules.</translation>
    </message>
    <message>
        <source>Online-Prüfung läuft …</source>
        <translation>Online check running …</translation>
    </message>
    <message>
        <source>Fehler: %1, Warnungen: %2, Hinweise: %3</source>
        <translation>Errors: %1, warnings: %2, hints: %3</translation>
    </message>
</context>
<context>
    <name>CodeView</name>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alles markieren</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose Colour</translation>
    </message>
    <message>
        <source>Benutzerdefiniert...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Kastanienbraun</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olivgrün</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Marineblau</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purpur</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Blaugrün</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsie</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aquamarin</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Dollargrün</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Creme</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Mittelgrau</source>
        <translation>Medium Grey</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Fenstertext</source>
        <translation>Window Text</translation>
    </message>
    <message>
        <source>Schaltfläche</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Schaltflächentext</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>Markierung</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Markierter Text</source>
        <translation>Highlighted Text</translation>
    </message>
    <message>
        <source>Deaktivierter Text</source>
        <translation>Disabled Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Unbekannter Feed-Typ</source>
        <translation>Unknown feed type</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Streams!</source>
        <translation>Error loading the stream!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>List index exceeds the maximum (%1)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gespeichert werden: Schreibfehler</source>
        <translation>The file &quot;%1&quot; cannot be saved: write error</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Tabelle hat mehr als %1 Zeilen; so viele können nicht eingelesen werden.</source>
        <translation>The spreadsheet has more than %1 rows; that many cannot be read.</translation>
    </message>
    <message>
        <source>Die Tabelle hat mehr als %1 Spalten; so viele können nicht eingelesen werden.</source>
        <translation>The spreadsheet has more than %1 columns; that many cannot be read.</translation>
    </message>
    <message>
        <source>Eine Zelle der Tabelle ist größer als %1; die Datei wird nicht eingelesen.</source>
        <translation>A cell of the spreadsheet is larger than %1; the file is not read.</translation>
    </message>
    <message>
        <source>Die Tabelle enthält mehr als %1 Text; die Datei wird nicht eingelesen.</source>
        <translation>The spreadsheet holds more than %1 of text; the file is not read.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1; so große Tabellen können nicht eingelesen werden.</source>
        <translation>The file is larger than %1; spreadsheets that large cannot be read.</translation>
    </message>
    <message>
        <source>Die Tabelle ist beschädigt: Eine Zelle verweist auf einen Text, den es in der Datei nicht gibt.</source>
        <translation>The spreadsheet is damaged: a cell refers to a text that is not in the file.</translation>
    </message>
    <message>
        <source>Die Tabelle ist beschädigt: %1 ist kein gültiges XML.</source>
        <translation>The spreadsheet is damaged: %1 is not valid XML.</translation>
    </message>
    <message>
        <source>Die Tabelle ist beschädigt oder zu groß: %1 wäre entpackt größer als %2.</source>
        <translation>The spreadsheet is damaged or too large: %1 would be larger than %2 unpacked.</translation>
    </message>
    <message>
        <source>Die Tabelle ist beschädigt: %1 kann nicht entpackt werden.</source>
        <translation>The spreadsheet is damaged: %1 cannot be unpacked.</translation>
    </message>
    <message>
        <source>Die Excel-Arbeitsmappe enthält keine Tabelle (%1 fehlt).</source>
        <translation>The Excel workbook holds no worksheet (%1 is missing).</translation>
    </message>
    <message>
        <source>Die OpenDocument-Tabelle enthält keinen Inhalt (content.xml fehlt).</source>
        <translation>The OpenDocument spreadsheet has no content (content.xml is missing).</translation>
    </message>
    <message>
        <source>Die Tabelle enthält mehr Texte, als eingelesen werden können.</source>
        <translation>The spreadsheet holds more texts than can be read.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The file &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gespeichert werden.</source>
        <translation>The file &quot;%1&quot; cannot be saved.</translation>
    </message>
    <message>
        <source>Zeile %1: Ein Text ist länger als die 32.767 Zeichen, die eine Excel-Zelle fasst; bitte als CSV exportieren.</source>
        <translation>Row %1: a text is longer than the 32,767 characters an Excel cell holds; please export as CSV.</translation>
    </message>
    <message>
        <source>Eine Excel-Tabelle fasst höchstens 1.048.576 Zeilen; bitte als CSV exportieren.</source>
        <translation>An Excel worksheet holds at most 1,048,576 rows; please export as CSV.</translation>
    </message>
    <message>
        <source>Es kann keine temporäre Datei angelegt werden.</source>
        <translation>No temporary file can be created.</translation>
    </message>
    <message>
        <source>Die Kapiteldatei ist kein gültiges JSON (Zeile %1, Spalte %2).</source>
        <translation>The chapters file is not valid JSON (line %1, column %2).</translation>
    </message>
    <message>
        <source>Die Kapiteldatei enthält kein JSON-Objekt.</source>
        <translation>The chapters file holds no JSON object.</translation>
    </message>
    <message>
        <source>Der Kapiteldatei fehlt die Versionsangabe &quot;version&quot;.</source>
        <translation>The chapters file lacks its &quot;version&quot;.</translation>
    </message>
    <message>
        <source>Der Kapiteldatei fehlt die Kapitelliste &quot;chapters&quot;.</source>
        <translation>The chapters file lacks its list of &quot;chapters&quot;.</translation>
    </message>
    <message>
        <source>Kapitel %1 der Kapiteldatei ist kein JSON-Objekt.</source>
        <translation>Chapter %1 of the chapters file is not a JSON object.</translation>
    </message>
    <message>
        <source>Kapitel %1 der Kapiteldatei hat keine Startzeit &quot;startTime&quot; in Sekunden.</source>
        <translation>Chapter %1 of the chapters file has no &quot;startTime&quot; in seconds.</translation>
    </message>
    <message>
        <source>Kapitel %1 der Kapiteldatei: &quot;%2&quot; hat den falschen Typ.</source>
        <translation>Chapter %1 of the chapters file: &quot;%2&quot; has the wrong type.</translation>
    </message>
    <message>
        <source>Die Angabe &quot;%1&quot; der Kapiteldatei hat den falschen Typ.</source>
        <translation>&quot;%1&quot; of the chapters file has the wrong type.</translation>
    </message>
    <message>
        <source>Die Kapitel enthalten Text, der kein gültiges UTF-8 ist.</source>
        <translation>The chapters contain text that is not valid UTF-8.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine lesbare MP3-Datei.</source>
        <translation>The file &quot;%1&quot; is not a readable MP3 file.</translation>
    </message>
    <message>
        <source>Die Mediendatei &quot;%1&quot; enthält keine Kapitel (ID3-Kapitelrahmen).</source>
        <translation>The media file &quot;%1&quot; contains no chapters (ID3 chapter frames).</translation>
    </message>
    <message>
        <source>Die Version &quot;%1&quot; ist keine Version 1 des Kapitelformats.</source>
        <translation>Version &quot;%1&quot; is not a version 1 of the chapters format.</translation>
    </message>
    <message>
        <source>Die Kapiteldatei enthält keine Kapitel.</source>
        <translation>The chapters file contains no chapters.</translation>
    </message>
    <message>
        <source>Kapitel %1 beginnt vor dem Anfang.</source>
        <translation>Chapter %1 starts before the beginning.</translation>
    </message>
    <message>
        <source>Kapitel %1 beginnt vor dem Kapitel, das davor steht.</source>
        <translation>Chapter %1 starts before the chapter above it.</translation>
    </message>
    <message>
        <source>Kapitel %1 endet nicht nach seinem Beginn.</source>
        <translation>Chapter %1 does not end after its start.</translation>
    </message>
    <message>
        <source>Das Bild von Kapitel %1 ist keine http- oder https-Adresse.</source>
        <translation>The image of chapter %1 is not an http or https address.</translation>
    </message>
    <message>
        <source>Der Link von Kapitel %1 ist keine http- oder https-Adresse.</source>
        <translation>The link of chapter %1 is not an http or https address.</translation>
    </message>
    <message>
        <source>Der Ort von Kapitel %1 hat keinen Namen.</source>
        <translation>The location of chapter %1 has no name.</translation>
    </message>
    <message>
        <source>Der Ort von Kapitel %1 hat keine geo-URI (&quot;geo:…&quot;).</source>
        <translation>The location of chapter %1 has no geo URI (&quot;geo:…&quot;).</translation>
    </message>
    <message>
        <source>Die Kapiteldatei ist tiefer als %1 Ebenen verschachtelt.</source>
        <translation>The chapters file is nested more than %1 levels deep.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Excel-Arbeitsmappe (.xlsx) oder ist beschädigt.</source>
        <translation>The file is not a valid Excel workbook (.xlsx) or is damaged.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige OpenDocument-Tabelle (.ods) oder ist beschädigt.</source>
        <translation>The file is not a valid OpenDocument spreadsheet (.ods) or is damaged.</translation>
    </message>
    <message>
        <source>Die Kapiteldatei enthält eine Zahl, die zu groß ist.</source>
        <translation>The chapters file contains a number that is too large.</translation>
    </message>
    <message>
        <source>Die Datei gibt die Kodierung &quot;%1&quot; an, die Castrel nicht kennt; sie kann nicht gelesen werden.</source>
        <translation>The file names the encoding &quot;%1&quot;, which Castrel does not know; it cannot be read.</translation>
    </message>
    <message>
        <source>Kapitel %1 endet erst nach dem Beginn des nächsten.</source>
        <translation>Chapter %1 ends only after the next one starts.</translation>
    </message>
</context>
<context>
    <name>EncodingChoiceDialog</name>
    <message>
        <source>Kodierung wählen</source>
        <translation>Choose Encoding</translation>
    </message>
    <message>
        <source>&amp;Kodierung:</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>&amp;Vorschau der ersten Titel:</source>
        <translation>&amp;Preview of the first titles:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gibt keine Kodierung an und ist kein UTF-8. Castrel kann nicht sicher sagen, wie die Datei kodiert ist: Wählen Sie die Kodierung, in der die Titel richtig aussehen.</source>
        <translation>&quot;%1&quot; names no encoding and is not UTF-8. Castrel cannot tell for sure how the file is encoded: choose the encoding in which the titles look right.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New Entry</translation>
    </message>
</context>
<context>
    <name>FeedCheck</name>
    <message>
        <source>Der Feed hat keinen Titel: Geben Sie einen Titel ein.</source>
        <translation>The feed has no title: enter a title.</translation>
    </message>
    <message>
        <source>Der Feed hat keinen Link: Geben Sie die Adresse der zugehörigen Website ein.</source>
        <translation>The feed has no link: enter the address of its web site.</translation>
    </message>
    <message>
        <source>Der Feed hat keine Beschreibung: Beschreiben Sie in ein, zwei Sätzen, worum es geht.</source>
        <translation>The feed has no description: say in a sentence or two what it is about.</translation>
    </message>
    <message>
        <source>„%1“ ist keine vollständige Adresse: Geben Sie sie mit http:// oder https:// und dem Servernamen an.</source>
        <translation>“%1” is not a complete address: give it with http:// or https:// and the server name.</translation>
    </message>
    <message>
        <source>Die Adresse „%1“ enthält Leer- oder Steuerzeichen: Entfernen Sie sie oder schreiben Sie Leerzeichen als %20.</source>
        <translation>The address “%1” contains blanks or control characters: remove them or write blanks as %20.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Web-Adresse (%2): Feedleser öffnen nur Adressen mit http:// oder https://.</source>
        <translation>“%1” is not a web address (%2): feed readers only open addresses with http:// or https://.</translation>
    </message>
    <message>
        <source>„%1“ enthält keine E-Mail-Adresse: Geben Sie die Adresse an, gern mit dem Namen in Klammern dahinter, etwa „redaktion@example.org (Redaktion)“.</source>
        <translation>“%1” contains no e-mail address: give the address, with the name in brackets after it if you like, e.g. “editors@example.org (Editors)”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Sprachcode nach ISO 639: Geben Sie einen Code wie „de“ oder „de-at“ an.</source>
        <translation>“%1” is not an ISO 639 language code: give a code such as “en” or “en-gb”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein zweibuchstabiger Sprachcode: Feedleser erwarten ISO 639-1, etwa „de“ statt „deu“.</source>
        <translation>“%1” is not a two-letter language code: feed readers expect ISO 639-1, e.g. “en” instead of “eng”.</translation>
    </message>
    <message>
        <source>RSS 0.91 verlangt eine Sprache: Geben Sie einen Sprachcode wie „de“ an.</source>
        <translation>RSS 0.91 requires a language: give a language code such as “en”.</translation>
    </message>
    <message>
        <source>Das Datum „%1“ folgt nicht RFC 822 und wurde als %2 gelesen; andere Feedleser lesen es womöglich anders oder gar nicht: Prüfen Sie das Datum, beim Speichern wird es richtig geschrieben.</source>
        <translation>The date “%1” does not follow RFC 822 and was read as %2; other feed readers may read it differently or not at all: check the date, saving writes it correctly.</translation>
    </message>
    <message>
        <source>Das Datum war leer und wurde als jetzige Zeit gelesen: Prüfen Sie das Datum.</source>
        <translation>The date was empty and was read as the current time: check the date.</translation>
    </message>
    <message>
        <source>%1 schreibt immer ein Logo, aber es fehlt dessen Adresse: Geben Sie die Adresse eines Logos an.</source>
        <translation>%1 always writes a logo, but its address is missing: give the address of a logo.</translation>
    </message>
    <message>
        <source>Das Logo hat keinen Titel: Geben Sie den Text ein, der anstelle des Bildes erscheint, meist den Titel des Feeds.</source>
        <translation>The logo has no title: enter the text shown instead of the image, usually the feed&apos;s title.</translation>
    </message>
    <message>
        <source>Das Logo hat keinen Link: Geben Sie die Adresse an, zu der ein Klick auf das Logo führt, meist die der Website.</source>
        <translation>The logo has no link: give the address a click on the logo leads to, usually the web site&apos;s.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Pixelzahl: Geben Sie eine ganze Zahl an oder lassen Sie das Feld leer.</source>
        <translation>“%1” is not a number of pixels: give a whole number or leave the field empty.</translation>
    </message>
    <message>
        <source>Die Logobreite %1 ist größer als 144 Pixel: Geben Sie höchstens 144 an und verkleinern Sie das Logo.</source>
        <translation>The logo width %1 is more than 144 pixels: give at most 144 and make the logo smaller.</translation>
    </message>
    <message>
        <source>Die Logohöhe %1 ist größer als 400 Pixel: Geben Sie höchstens 400 an und verkleinern Sie das Logo.</source>
        <translation>The logo height %1 is more than 400 pixels: give at most 400 and make the logo smaller.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn oder speichern Sie den Feed als RSS 2.0.</source>
        <translation>The text is %1 characters long, %2 allows at most %3: shorten it or save the feed as RSS 2.0.</translation>
    </message>
    <message>
        <source>Der Feed hat %1 Einträge, RSS 0.91 erlaubt höchstens 15: Löschen Sie ältere Einträge oder speichern Sie den Feed als RSS 2.0.</source>
        <translation>The feed has %1 entries, RSS 0.91 allows at most 15: delete older entries or save the feed as RSS 2.0.</translation>
    </message>
    <message>
        <source>Der Eintrag hat weder Titel noch Beschreibung: Geben Sie mindestens eines von beiden an.</source>
        <translation>The entry has neither a title nor a description: give at least one of them.</translation>
    </message>
    <message>
        <source>Die GUID „%1“ hat schon Eintrag %2: Jeder Eintrag braucht eine eigene GUID, sonst halten Feedleser die Einträge für einen.</source>
        <translation>The GUID “%1” is already used by entry %2: each entry needs a GUID of its own, or feed readers take the entries for one.</translation>
    </message>
    <message>
        <source>Die GUID „%1“ ist als Permalink markiert, ist aber keine http(s)-Adresse: Nehmen Sie die Markierung weg oder geben Sie die Adresse des Eintrags an.</source>
        <translation>The GUID “%1” is marked as a permalink but is not an http(s) address: remove the mark or give the entry&apos;s address.</translation>
    </message>
    <message>
        <source>Der Eintrag hat keine GUID: Feedleser erkennen ihn sonst nur an Titel oder Link wieder und zeigen ihn nach einer Änderung doppelt.</source>
        <translation>The entry has no GUID: feed readers then recognise it only by title or link and show it twice after a change.</translation>
    </message>
    <message>
        <source>Die Quelle „%1“ hat keine Adresse: Geben Sie die Adresse des Feeds an, aus dem der Eintrag stammt.</source>
        <translation>The source “%1” has no address: give the address of the feed the entry comes from.</translation>
    </message>
    <message>
        <source>Die Dateigröße „%1“ ist keine Zahl von Bytes: Geben Sie die Größe der Datei in Bytes an, nur mit Ziffern.</source>
        <translation>The file size “%1” is not a number of bytes: give the file&apos;s size in bytes, in digits only.</translation>
    </message>
    <message>
        <source>Die Dateigröße ist 0: Geben Sie die Größe der Datei in Bytes an, damit Feedleser den Download einschätzen können.</source>
        <translation>The file size is 0: give the file&apos;s size in bytes so that feed readers can plan the download.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, etwa „audio/mpeg“ für MP3.</source>
        <translation>“%1” is not a media type: give the file&apos;s type, e.g. “audio/mpeg” for MP3.</translation>
    </message>
    <message>
        <source>Der Typ „%1“ passt nicht zur Datei „%2“: Für .%3-Dateien ist „%4“ richtig.</source>
        <translation>The type “%1” does not fit the file “%2”: for .%3 files “%4” is right.</translation>
    </message>
    <message>
        <source>Die Mediendatei „%1“ hat schon Eintrag %2: Prüfen Sie, ob der Eintrag die richtige Datei nennt.</source>
        <translation>The media file “%1” is already used by entry %2: check that the entry names the right file.</translation>
    </message>
    <message>
        <source>Der Text enthält das Steuerzeichen %1, das XML nicht erlaubt; beim Speichern fällt es weg: Entfernen Sie es.</source>
        <translation>The text contains the control character %1, which XML does not allow; saving drops it: remove it.</translation>
    </message>
    <message>
        <source>Der Text enthält das Steuerzeichen %1, meist ein Zeichen aus einer falschen Zeichenkodierung: Ersetzen Sie es durch das gemeinte Zeichen.</source>
        <translation>The text contains the control character %1, usually a character from a wrong encoding: replace it by the character meant.</translation>
    </message>
    <message>
        <source>Der Feed nennt seine eigene Adresse nicht (atom:link rel=&quot;self&quot;): Tragen Sie die Adresse ein, unter der der Feed veröffentlicht wird.</source>
        <translation>The feed does not name its own address (atom:link rel=&quot;self&quot;): enter the address where the feed is published.</translation>
    </message>
    <message>
        <source>„%1“ ist nicht erreichbar (%2): Prüfen Sie die Adresse und ob der Server läuft.</source>
        <translation>“%1” cannot be reached (%2): check the address and that the server is running.</translation>
    </message>
    <message>
        <source>„%1“ antwortet mit dem HTTP-Status %2: Prüfen Sie die Adresse und ob die Datei auf dem Server liegt.</source>
        <translation>“%1” answers with HTTP status %2: check the address and that the file is on the server.</translation>
    </message>
    <message>
        <source>Der Feed nennt %1 Bytes, der Server liefert %2: Tragen Sie %2 als Dateigröße ein.</source>
        <translation>The feed gives %1 bytes, the server delivers %2: enter %2 as the file size.</translation>
    </message>
    <message>
        <source>Der Feed nennt den Typ „%1“, der Server liefert „%2“: Gleichen Sie den Typ im Feed oder auf dem Server an.</source>
        <translation>The feed gives the type “%1”, the server delivers “%2”: make the type in the feed or on the server match.</translation>
    </message>
    <message>
        <source>Online geprüft wurden die ersten %1 Adressen, %2 weitere nicht: Prüfen Sie große Feeds in Teilen.</source>
        <translation>The first %1 addresses were checked online, %2 more were not: check large feeds in parts.</translation>
    </message>
    <message>
        <source>Apple Podcasts liest nur Podcast-Feeds: Speichern Sie den Feed als Podcast (bisher %1).</source>
        <translation>Apple Podcasts reads podcast feeds only: save the feed as a podcast (so far %1).</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt einen Titel: Geben Sie den Namen der Sendung ein.</source>
        <translation>Apple Podcasts requires a title: enter the show&apos;s name.</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt eine Beschreibung: Beschreiben Sie die Sendung.</source>
        <translation>Apple Podcasts requires a description: describe the show.</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt eine Sprache: Geben Sie einen Sprachcode nach ISO 639 wie „de“ an.</source>
        <translation>Apple Podcasts requires a language: give an ISO 639 language code such as “en”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Sprachcode nach ISO 639-1, wie ihn Apple Podcasts verlangt: Geben Sie etwa „de“ oder „en-us“ an.</source>
        <translation>“%1” is not an ISO 639-1 language code as Apple Podcasts requires: give e.g. “en” or “en-us”.</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt ein Cover (itunes:image): Geben Sie die Adresse eines JPEG- oder PNG-Bildes mit 1400 bis 3000 Pixeln im Quadrat an.</source>
        <translation>Apple Podcasts requires cover art (itunes:image): give the address of a JPEG or PNG image of 1400 to 3000 pixels square.</translation>
    </message>
    <message>
        <source>Das Cover „%1“ ist dem Namen nach kein JPEG- oder PNG-Bild: Apple Podcasts nimmt nur diese beiden Formate.</source>
        <translation>By its name the cover “%1” is not a JPEG or PNG image: Apple Podcasts takes only these two formats.</translation>
    </message>
    <message>
        <source>„%1“ ist keine vollständige http(s)-Adresse: Apple Podcasts lädt nur solche; geben Sie sie mit https:// an.</source>
        <translation>“%1” is not a complete http(s) address: Apple Podcasts only loads such addresses; give it with https://.</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt eine Kategorie: Wählen Sie eine aus der Liste.</source>
        <translation>Apple Podcasts requires a category: choose one from the list.</translation>
    </message>
    <message>
        <source>„%1“ steht nicht in der Kategorienliste von Apple Podcasts: Wählen Sie eine Kategorie aus der Liste.</source>
        <translation>“%1” is not on Apple Podcasts&apos; list of categories: choose a category from the list.</translation>
    </message>
    <message>
        <source>„%1“ ist ein alter Kategoriename, den Apple Podcasts nicht mehr annimmt: Wählen Sie „%2“.</source>
        <translation>“%1” is an old category name that Apple Podcasts no longer accepts: choose “%2”.</translation>
    </message>
    <message>
        <source>Es fehlt der Autor (itunes:author): Apple Podcasts zeigt ihn unter dem Namen der Sendung; geben Sie ihn ein.</source>
        <translation>The author (itunes:author) is missing: Apple Podcasts shows it below the show&apos;s name; enter it.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Bytes lang, Apple Podcasts nimmt höchstens 4000: Kürzen Sie ihn.</source>
        <translation>The text is %1 bytes long, Apple Podcasts takes at most 4000: shorten it.</translation>
    </message>
    <message>
        <source>„%1“ enthält HTML, Apple Podcasts zeigt dieses Feld aber als reinen Text: Entfernen Sie Tags und Entitäten.</source>
        <translation>“%1” contains HTML, but Apple Podcasts shows this field as plain text: remove tags and entities.</translation>
    </message>
    <message>
        <source>Die Folge hat keinen Titel: Apple Podcasts verlangt für jede Folge einen.</source>
        <translation>The episode has no title: Apple Podcasts requires one for each episode.</translation>
    </message>
    <message>
        <source>Die Folge hat keine Mediendatei: Apple Podcasts listet nur Folgen mit einer Audio-, Video- oder PDF-Datei; geben Sie deren Adresse an.</source>
        <translation>The episode has no media file: Apple Podcasts lists only episodes with an audio, video or PDF file; give its address.</translation>
    </message>
    <message>
        <source>Die Dateigröße „%1“ ist keine Zahl von Bytes über 0: Apple Podcasts verlangt die Größe der Datei in Bytes.</source>
        <translation>The file size “%1” is not a number of bytes above 0: Apple Podcasts requires the file&apos;s size in bytes.</translation>
    </message>
    <message>
        <source>Den Dateityp „%1“ nimmt Apple Podcasts nicht an: Nehmen Sie audio/mpeg, audio/x-m4a, video/mp4, video/quicktime, video/x-m4v oder application/pdf.</source>
        <translation>Apple Podcasts does not accept the file type “%1”: use audio/mpeg, audio/x-m4a, video/mp4, video/quicktime, video/x-m4v or application/pdf.</translation>
    </message>
    <message>
        <source>Die Mediendatei „%1“ hat schon Folge %2: Apple Podcasts verlangt für jede Folge eine eigene Datei.</source>
        <translation>The media file “%1” is already used by episode %2: Apple Podcasts requires a file of its own for each episode.</translation>
    </message>
    <message>
        <source>Die Folge hat keine GUID: Apple Podcasts erkennt Folgen an ihr wieder, ohne sie erscheint eine geänderte Folge doppelt.</source>
        <translation>The episode has no GUID: Apple Podcasts recognises episodes by it; without one a changed episode appears twice.</translation>
    </message>
    <message>
        <source>Die Folge hat kein Datum: Apple Podcasts ordnet Folgen danach; geben Sie es ein.</source>
        <translation>The episode has no date: Apple Podcasts orders episodes by it; enter it.</translation>
    </message>
    <message>
        <source>Die Dauer „%1“ ist weder eine Zahl von Sekunden noch MM:SS oder HH:MM:SS: Geben Sie sie so an, am besten in Sekunden.</source>
        <translation>The duration “%1” is neither a number of seconds nor MM:SS or HH:MM:SS: give it so, preferably in seconds.</translation>
    </message>
    <message>
        <source>Es fehlt die E-Mail-Adresse des Inhabers (itunes:owner): Apple Podcasts und Spotify schicken die Bestätigung der Inhaberschaft dorthin; geben Sie sie ein.</source>
        <translation>The owner&apos;s e-mail address (itunes:owner) is missing: Apple Podcasts and Spotify send the ownership confirmation there; enter it.</translation>
    </message>
    <message>
        <source>„%1“ ist keine E-Mail-Adresse: Geben Sie nur die Adresse des Inhabers an, etwa „podcast@example.org“.</source>
        <translation>“%1” is not an e-mail address: give only the owner&apos;s address, e.g. “podcast@example.org”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Art, die Apple Podcasts kennt: Wählen Sie „episodic“ oder „serial“.</source>
        <translation>“%1” is not a show type Apple Podcasts knows: choose “episodic” or “serial”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Unterkategorie von „%2“ auf der Liste von Apple Podcasts: Wählen Sie eine aus der Liste oder lassen Sie das Feld leer.</source>
        <translation>“%1” is not a subcategory of “%2” on Apple Podcasts&apos; list: choose one from the list or leave the field empty.</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl über 0: Geben Sie die Nummer nur mit Ziffern an, etwa „12“.</source>
        <translation>“%1” is not a whole number above 0: give the number in digits only, e.g. “12”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Folgenart, die Apple Podcasts kennt: Wählen Sie „full“, „trailer“ oder „bonus“.</source>
        <translation>“%1” is not an episode type Apple Podcasts knows: choose “full”, “trailer” or “bonus”.</translation>
    </message>
    <message>
        <source>Die Sendung ist als fortlaufend (serial) markiert, aber die Folge hat keine Nummer: Geben Sie die Folgennummer an.</source>
        <translation>The show is marked as serial, but the episode has no number: give the episode number.</translation>
    </message>
    <message>
        <source>Der Server von „%1“ liefert keine Teilbereiche (byte ranges): Apple Podcasts verlangt sie zum Abspielen; schalten Sie sie beim Hoster ein.</source>
        <translation>The server of “%1” does not serve byte ranges: Apple Podcasts requires them for playback; have your host turn them on.</translation>
    </message>
    <message>
        <source>Das Cover „%1“ ist weder JPEG noch PNG: Speichern Sie es in einem der beiden Formate.</source>
        <translation>The cover “%1” is neither JPEG nor PNG: save it in one of these two formats.</translation>
    </message>
    <message>
        <source>Das Cover „%1“ ist nicht im RGB-Farbraum (Graustufen oder CMYK): Speichern Sie es als RGB.</source>
        <translation>The cover “%1” is not in the RGB colour space (greyscale or CMYK): save it as RGB.</translation>
    </message>
    <message>
        <source>Das Cover ist %1 × %2 Pixel groß und nicht quadratisch: Apple Podcasts verlangt ein quadratisches Bild.</source>
        <translation>The cover is %1 × %2 pixels and not square: Apple Podcasts requires a square image.</translation>
    </message>
    <message>
        <source>Das Cover ist %1 × %2 Pixel groß: Apple Podcasts verlangt 1400 bis 3000 Pixel im Quadrat.</source>
        <translation>The cover is %1 × %2 pixels: Apple Podcasts requires 1400 to 3000 pixels square.</translation>
    </message>
    <message>
        <source>Der Feed hat keine podcast:guid: Lassen Sie sie aus der Feed-Adresse berechnen, dann behält die Sendung ihre Kennung, wenn sie umzieht.</source>
        <translation>The feed has no podcast:guid: have it computed from the feed address, so that the show keeps its identity when it moves.</translation>
    </message>
    <message>
        <source>„%1“ ist keine UUID: Lassen Sie die podcast:guid aus der Feed-Adresse berechnen.</source>
        <translation>“%1” is not a UUID: have the podcast:guid computed from the feed address.</translation>
    </message>
    <message>
        <source>Die podcast:guid „%1“ ist nicht die der Feed-Adresse (%2): Das ist richtig, wenn der Feed umgezogen ist; sonst lassen Sie sie neu berechnen.</source>
        <translation>The podcast:guid “%1” is not the one of the feed address (%2): that is right when the feed has moved; otherwise have it computed again.</translation>
    </message>
    <message>
        <source>„%1“ ist keine E-Mail-Adresse: podcast:locked erwartet im Attribut owner die Adresse, die einen Umzug des Feeds bestätigen darf.</source>
        <translation>“%1” is not an e-mail address: podcast:locked expects in its owner attribute the address that may confirm a move of the feed.</translation>
    </message>
    <message>
        <source>Der Feed ist gesperrt (podcast:locked), nennt aber keinen Inhaber: Geben Sie die E-Mail-Adresse an, die einen Umzug bestätigen darf.</source>
        <translation>The feed is locked (podcast:locked) but names no owner: give the e-mail address that may confirm a move.</translation>
    </message>
    <message>
        <source>„%1“ ist keine vollständige http(s)-Adresse: Geben Sie die Adresse mit https:// an.</source>
        <translation>“%1” is not a complete http(s) address: give the address with https://.</translation>
    </message>
    <message>
        <source>Es fehlt die Adresse: Ohne sie lesen Apps das Element nicht; geben Sie sie an oder leeren Sie die übrigen Angaben dazu.</source>
        <translation>The address is missing: without it apps do not read the element; give it or empty the other details of it.</translation>
    </message>
    <message>
        <source>Der Text der Unterstützung ist %1 Zeichen lang, Apps zeigen höchstens 128: Kürzen Sie ihn.</source>
        <translation>The funding text is %1 characters long, apps show at most 128: shorten it.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Medientyp: Geben Sie den Typ des Transkripts an, etwa „text/vtt“ oder „application/x-subrip“.</source>
        <translation>“%1” is not a media type: give the transcript&apos;s type, e.g. “text/vtt” or “application/x-subrip”.</translation>
    </message>
    <message>
        <source>Den Transkript-Typ „%1“ lesen die meisten Apps nicht: Nehmen Sie text/vtt, application/x-subrip, application/json, text/html oder text/plain.</source>
        <translation>Most apps do not read the transcript type “%1”: use text/vtt, application/x-subrip, application/json, text/html or text/plain.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Apple Podcasts verlangt im Kanal die Angabe itunes:explicit, die Datei hat keine: Castrel schreibt sie beim nächsten Speichern („%1“); prüfen Sie die Angabe „Explizit“ und speichern Sie den Feed.</source>
        <translation>Apple Podcasts requires itunes:explicit in the channel and the file has none: Castrel writes it on the next save (“%1”); check the “Explicit” setting and save the feed.</translation>
    </message>
    <message>
        <source>Das Datum „%1“ ist nicht lesbar; es bleibt beim Speichern, wie es ist, aber Feedleser verstehen es nicht: Geben Sie es neu ein (RFC 822, etwa „Tue, 5 Feb 2008 14:30:00 +0100“).</source>
        <translation>The date “%1” cannot be read; saving keeps it as it is, but feed readers do not understand it: enter it again (RFC 822, e.g. “Tue, 5 Feb 2008 14:30:00 +0100”).</translation>
    </message>
    <message>
        <source>Die Datei ist hier kein wohlgeformtes XML (%1): Gelesen und geprüft wurde nur, was davor steht (Einträge: %2), fehlende Angaben werden deshalb nicht gemeldet. Berichtigen Sie die Datei an dieser Stelle.</source>
        <translation>The file is not well-formed XML here (%1): only what comes before was read and checked (entries: %2), so nothing is reported as missing. Correct the file at this place.</translation>
    </message>
    <message>
        <source>Die Person hat keinen Namen: Geben Sie den Namen ein, den Apps bei der Sendung zeigen, oder entfernen Sie die Zeile.</source>
        <translation>The person has no name: enter the name apps show with the show, or remove the row.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Rolle der Podcast-Taxonomie: Apps verstehen nur deren Rollen, etwa „host“, „guest“ oder „producer“; ohne Angabe gilt „host“.</source>
        <translation>“%1” is not a role of the podcast taxonomy: apps understand only its roles, e.g. “host”, “guest” or “producer”; without one, “host” applies.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gruppe der Podcast-Taxonomie: Nehmen Sie eine ihrer Gruppen, etwa „cast“, „writing“ oder „audio post-production“; ohne Angabe gilt „cast“.</source>
        <translation>“%1” is not a group of the podcast taxonomy: use one of its groups, e.g. “cast”, “writing” or “audio post-production”; without one, “cast” applies.</translation>
    </message>
    <message>
        <source>Die Rolle „%1“ gehört in der Podcast-Taxonomie nicht zur Gruppe „%2“: Wählen Sie die Gruppe der Rolle, „%3“.</source>
        <translation>In the podcast taxonomy the role “%1” does not belong to the group “%2”: choose the role&apos;s group, “%3”.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Zeichen lang, %2 erlaubt höchstens %3: Kürzen Sie ihn, sonst schneiden Apps ihn ab.</source>
        <translation>The text is %1 characters long, %2 allows at most %3: shorten it, or apps cut it off.</translation>
    </message>
    <message>
        <source>Der Ort hat keinen Namen: Geben Sie ihn ein, etwa „Berlin“; Apps zeigen einen Ort nur mit seinem Namen.</source>
        <translation>The location has no name: enter it, e.g. “Berlin”; apps show a location only with its name.</translation>
    </message>
    <message>
        <source>„%1“ ist keine geo:-Angabe nach RFC 5870: Geben Sie Breite und Länge in Grad mit Punkt an, etwa „geo:52.52,13.405“ (Breite -90 bis 90, Länge -180 bis 180).</source>
        <translation>“%1” is not a geo: URI as RFC 5870 defines it: give latitude and longitude in degrees with a point, e.g. “geo:52.52,13.405” (latitude -90 to 90, longitude -180 to 180).</translation>
    </message>
    <message>
        <source>„%1“ ist kein OpenStreetMap-Objekt: Geben Sie N, W oder R und die Nummer an, etwa „R62422“, wahlweise mit „#“ und der Version dahinter.</source>
        <translation>“%1” is not an OpenStreetMap object: give N, W or R and the number, e.g. “R62422”, optionally followed by “#” and the version.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ländercode nach ISO 3166-1: Geben Sie zwei Buchstaben an, etwa „DE“ oder „AT“.</source>
        <translation>“%1” is not an ISO 3166-1 country code: give two letters, e.g. “DE” or “AT”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Art des Ortes, die Apps kennen: Nehmen Sie „subject“ (der Ort, um den es geht) oder „creator“ (wo die Sendung entsteht).</source>
        <translation>“%1” is not a kind of location apps know: use “subject” (the place it is about) or “creator” (where the show is made).</translation>
    </message>
    <message>
        <source>Die Angaben zur Zahlung (podcast:value) nennen keine Art: Geben Sie sie an, etwa „lightning“.</source>
        <translation>The payment details (podcast:value) name no type: give it, e.g. “lightning”.</translation>
    </message>
    <message>
        <source>Die Angaben zur Zahlung (podcast:value) nennen keine Methode: Geben Sie sie an, etwa „keysend“.</source>
        <translation>The payment details (podcast:value) name no method: give it, e.g. “keysend”.</translation>
    </message>
    <message>
        <source>Die Angaben zur Zahlung (podcast:value) nennen keinen Empfänger: Fügen Sie mindestens einen hinzu, sonst kommt keine Zahlung an.</source>
        <translation>The payment details (podcast:value) name no recipient: add at least one, or no payment arrives.</translation>
    </message>
    <message>
        <source>Der Empfänger hat keine Art der Adresse: Geben Sie sie an, etwa „node“ oder „lnaddress“.</source>
        <translation>The recipient has no address type: give it, e.g. “node” or “lnaddress”.</translation>
    </message>
    <message>
        <source>Der Empfänger hat keine Adresse: Geben Sie die Adresse an, an die gezahlt wird, etwa den Schlüssel seines Knotens.</source>
        <translation>The recipient has no address: give the address payments go to, e.g. the key of its node.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Betrag: Geben Sie den vorgeschlagenen Betrag als Zahl mit Punkt an, etwa „0.00000005“.</source>
        <translation>“%1” is not an amount: give the suggested amount as a number with a point, e.g. “0.00000005”.</translation>
    </message>
    <message>
        <source>„%1“ ist weder „true“ noch „false“: Apps lesen nur diese beiden Werte; geben Sie einen davon an.</source>
        <translation>“%1” is neither “true” nor “false”: apps read only these two values; give one of them.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl: Geben Sie eine Zahl ohne Einheit an, mit Punkt vor den Nachkommastellen, etwa „60.5“.</source>
        <translation>“%1” is not a number: give a number without a unit, with a point before the decimals, e.g. “60.5”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl: Geben Sie die Zahl nur mit Ziffern an.</source>
        <translation>“%1” is not a whole number: give the number in digits only.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Medientyp: Geben Sie den Typ der Datei an, etwa „audio/mpeg“ oder „video/mp4“.</source>
        <translation>“%1” is not a media type: give the file&apos;s type, e.g. “audio/mpeg” or “video/mp4”.</translation>
    </message>
    <message>
        <source>Es fehlt der Medientyp der Datei: Geben Sie ihn an, etwa „audio/mpeg“ oder „audio/opus“.</source>
        <translation>The file&apos;s media type is missing: give it, e.g. “audio/mpeg” or “audio/opus”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Sprachcode: Geben Sie einen Code wie „de“ oder „en-US“ an.</source>
        <translation>“%1” is not a language code: give a code such as “de” or “en-US”.</translation>
    </message>
    <message>
        <source>Der Ausschnitt dauert %1 Sekunden: Apps spielen Ausschnitte von 15 bis 120 Sekunden; wählen Sie eine Dauer in diesem Bereich.</source>
        <translation>The soundbite lasts %1 seconds: apps play soundbites of 15 to 120 seconds; choose a duration in that range.</translation>
    </message>
    <message>
        <source>Der Ausschnitt beginnt bei %1 Sekunden, die Folge dauert aber nur %2 Sekunden: Prüfen Sie den Anfang des Ausschnitts.</source>
        <translation>The soundbite starts at %1 seconds, but the episode lasts only %2 seconds: check the soundbite&apos;s start.</translation>
    </message>
    <message>
        <source>Der Ausschnitt endet bei %1 Sekunden, nach dem Ende der Folge (nach %2 Sekunden): Kürzen Sie ihn oder prüfen Sie seinen Anfang.</source>
        <translation>The soundbite ends at %1 seconds, after the end of the episode (at %2 seconds): shorten it or check its start.</translation>
    </message>
    <message>
        <source>Die andere Fassung der Folge nennt keine Quelle: Geben Sie mindestens eine Adresse an, unter der die Datei zu haben ist.</source>
        <translation>The episode&apos;s alternate file names no source: give at least one address where the file can be had.</translation>
    </message>
    <message>
        <source>„%1“ ist keine vollständige Adresse: Geben Sie sie mit ihrem Schema an, etwa mit https://, ipfs:// oder magnet:.</source>
        <translation>“%1” is not a complete address: give it with its scheme, e.g. https://, ipfs:// or magnet:.</translation>
    </message>
    <message>
        <source>Die Prüfsumme ist unvollständig: Geben Sie Art („sri“ oder „pgp-signature“) und Wert an oder leeren Sie beide.</source>
        <translation>The checksum is incomplete: give its type (“sri” or “pgp-signature”) and value, or clear both.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Art der Prüfsumme: Nehmen Sie „sri“ oder „pgp-signature“.</source>
        <translation>“%1” is not a kind of checksum: use “sri” or “pgp-signature”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein SRI-Wert: Geben Sie „sha256-“, „sha384-“ oder „sha512-“ und dahinter den Hash der Datei in Base64 an.</source>
        <translation>“%1” is not an SRI value: give “sha256-”, “sha384-” or “sha512-” followed by the file&apos;s hash in Base64.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Art des Transkripts, die Apps kennen: Geben Sie „captions“ für Untertitel mit Zeiten an oder lassen Sie das Feld leer.</source>
        <translation>“%1” is not a kind of transcript apps know: give “captions” for timed subtitles, or leave the field empty.</translation>
    </message>
    <message>
        <source>Der Trailer hat keinen Titel: Geben Sie den Titel ein, den Apps beim Trailer zeigen.</source>
        <translation>The trailer has no title: enter the title apps show with the trailer.</translation>
    </message>
    <message>
        <source>Der Trailer hat kein Datum: Geben Sie es an (RFC 2822, etwa „Tue, 5 Feb 2008 14:30:00 +0100“).</source>
        <translation>The trailer has no date: give it (RFC 2822, e.g. “Tue, 5 Feb 2008 14:30:00 +0100”).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Datum nach RFC 2822: Geben Sie das Datum des Trailers etwa als „Tue, 5 Feb 2008 14:30:00 +0100“ an.</source>
        <translation>“%1” is not an RFC 2822 date: give the trailer&apos;s date as e.g. “Tue, 5 Feb 2008 14:30:00 +0100”.</translation>
    </message>
    <message>
        <source>Die Lizenz hat keinen Namen: Geben Sie ihre SPDX-Kennung an, etwa „CC-BY-4.0“, oder ihren Namen.</source>
        <translation>The licence has no name: give its SPDX identifier, e.g. “CC-BY-4.0”, or its name.</translation>
    </message>
    <message>
        <source>Der Text (podcast:txt) ist leer: Geben Sie ihn ein oder entfernen Sie die Zeile.</source>
        <translation>The text (podcast:txt) is empty: enter it or remove the row.</translation>
    </message>
    <message>
        <source>Der Erscheinungsrhythmus hat keinen Text: Beschreiben Sie ihn für die Hörer, etwa „Jeden Montag“.</source>
        <translation>The update frequency has no text: describe it for listeners, e.g. “Every Monday”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Wiederholungsregel nach RFC 5545: Geben Sie sie etwa als „FREQ=WEEKLY;BYDAY=MO“ an.</source>
        <translation>“%1” is not an RFC 5545 recurrence rule: give it as e.g. “FREQ=WEEKLY;BYDAY=MO”.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Zeitpunkt nach ISO 8601: Geben Sie ihn etwa als „2024-03-04T09:00:00Z“ an.</source>
        <translation>“%1” is not an ISO 8601 point in time: give it as e.g. “2024-03-04T09:00:00Z”.</translation>
    </message>
    <message>
        <source>Der Verweis auf einen anderen Feed hat keine feedGuid: Geben Sie die podcast:guid des Feeds an, sonst finden Apps ihn nicht.</source>
        <translation>The reference to another feed has no feedGuid: give that feed&apos;s podcast:guid, or apps cannot find it.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Medienart des Podcast-Namensraums: Nehmen Sie podcast, music, video, film, audiobook, newsletter, blog, publisher, course oder eine Listenform wie „musicL“.</source>
        <translation>“%1” is not a medium of the podcast namespace: use podcast, music, video, film, audiobook, newsletter, blog, publisher, course or a list form such as “musicL”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse der Art „%2“: Ein Knoten (node) hat als Adresse seinen Schlüssel aus 66 Hexadezimalziffern, der mit 02 oder 03 beginnt, eine Lightning-Adresse (lnaddress) die Form name@example.org.</source>
        <translation>“%1” is not an address of the type “%2”: a node&apos;s address is its key of 66 hexadecimal digits starting with 02 or 03, a Lightning address (lnaddress) has the form name@example.org.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>Line %1, column %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil: Geben Sie die Zahl der Anteile als ganze Zahl ohne Einheit an, etwa „40“; Apps zahlen jedem Empfänger seinen Teil an der Summe aller Anteile.</source>
        <translation>“%1” is no split: give the number of shares as a whole number without a unit, such as “40”; apps pay each recipient its part of all shares.</translation>
    </message>
    <message>
        <source>Außer den Gebühren hat kein Empfänger einen Anteil: Apps zahlen dann nur die Gebühren aus; geben Sie den Empfängern Anteile größer als 0.</source>
        <translation>No recipient but the fees has a share: apps then pay only the fees; give the recipients shares greater than 0.</translation>
    </message>
    <message>
        <source>Der Verweis auf den Verlag hat nicht die Medienart „publisher“: Apps erkennen den Verlags-Feed nur mit medium=&quot;publisher&quot;; geben Sie sie an.</source>
        <translation>The publisher’s remote item is not of the medium “publisher”: apps recognise the publisher feed only with medium=&quot;publisher&quot;; give it.</translation>
    </message>
    <message>
        <source>Beim Lesen repariert (%3): „%1“ wurde zu „%2“. Gespeichert wird die reparierte Fassung.</source>
        <translation>Repaired while reading (%3): “%1” became “%2”. The repaired version is what gets saved.</translation>
    </message>
    <message>
        <source>Die Dateigröße fehlt: Geben Sie die Größe der Datei in Bytes an.</source>
        <translation>The file size is missing: give the size of the file in bytes.</translation>
    </message>
    <message>
        <source>Der Medientyp der Datei fehlt: Geben Sie ihn an, etwa „audio/mpeg“ für MP3.</source>
        <translation>The media type of the file is missing: give it, such as “audio/mpeg” for MP3.</translation>
    </message>
</context>
<context>
    <name>FeedComparison</name>
    <message>
        <source>Feed-Adresse (atom:link)</source>
        <translation>Feed address (atom:link)</translation>
    </message>
    <message>
        <source>Neue Feed-Adresse (itunes:new-feed-url)</source>
        <translation>New feed address (itunes:new-feed-url)</translation>
    </message>
    <message>
        <source>Podcast-GUID (podcast:guid)</source>
        <translation>Podcast GUID (podcast:guid)</translation>
    </message>
    <message>
        <source>Umzug gesperrt (podcast:locked)</source>
        <translation>Move locked (podcast:locked)</translation>
    </message>
    <message>
        <source>Gesperrt (itunes:block)</source>
        <translation>Blocked (itunes:block)</translation>
    </message>
    <message>
        <source>Abgeschlossen (itunes:complete)</source>
        <translation>Complete (itunes:complete)</translation>
    </message>
    <message>
        <source>Gesperrt für Dienste (podcast:block)</source>
        <translation>Blocked for services (podcast:block)</translation>
    </message>
    <message>
        <source>Anstößiger Inhalt (itunes:explicit)</source>
        <translation>Explicit content (itunes:explicit)</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titelbild</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Adresse der Mediendatei</source>
        <translation>address of the media file</translation>
    </message>
    <message>
        <source>Größe der Mediendatei</source>
        <translation>size of the media file</translation>
    </message>
    <message>
        <source>Typ der Mediendatei</source>
        <translation>type of the media file</translation>
    </message>
    <message>
        <source>Sendung</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>GUID geändert</source>
        <translation>GUID changed</translation>
    </message>
    <message>
        <source>Entfernte Folgen</source>
        <translation>Removed episodes</translation>
    </message>
    <message>
        <source>Mediendatei geändert</source>
        <translation>Media file changed</translation>
    </message>
    <message>
        <source>Datum geändert</source>
        <translation>Date changed</translation>
    </message>
    <message>
        <source>Neue Folgen</source>
        <translation>New episodes</translation>
    </message>
    <message>
        <source>Apps laden diese Folge erneut herunter</source>
        <translation>Apps download this episode again</translation>
    </message>
    <message>
        <source>Die Folge verschwindet aus den Bibliotheken der Hörer</source>
        <translation>The episode disappears from listeners&apos; libraries</translation>
    </message>
    <message>
        <source>Apps zeigen die Folge als neu an</source>
        <translation>Apps show the episode as new</translation>
    </message>
    <message>
        <source>Apps sortieren die Folge um oder melden sie erneut</source>
        <translation>Apps reorder the episode or announce it again</translation>
    </message>
    <message>
        <source>Apps laden die Mediendatei erneut herunter</source>
        <translation>Apps download the media file again</translation>
    </message>
    <message>
        <source>Manche Apps halten die geladene Datei für unvollständig</source>
        <translation>Some apps take the downloaded file for incomplete</translation>
    </message>
    <message>
        <source>Apps spielen die Datei womöglich anders oder nicht ab</source>
        <translation>Apps may play the file differently or not at all</translation>
    </message>
    <message>
        <source>Apps und Verzeichnisse suchen die Sendung unter einer anderen Adresse</source>
        <translation>Apps and directories look for the show at another address</translation>
    </message>
    <message>
        <source>Der Feed nennt seine Adresse zum ersten Mal</source>
        <translation>The feed names its address for the first time</translation>
    </message>
    <message>
        <source>Apps und Verzeichnisse ziehen mit der Sendung zur neuen Adresse um</source>
        <translation>Apps and directories move the show to the new address</translation>
    </message>
    <message>
        <source>Der Umzug zu einer neuen Adresse entfällt</source>
        <translation>The move to a new address is called off</translation>
    </message>
    <message>
        <source>Podcast Index und Apps halten die Sendung für eine andere</source>
        <translation>Podcast Index and apps take the show for another one</translation>
    </message>
    <message>
        <source>Die Sendung bekommt ihre dauerhafte Kennung</source>
        <translation>The show gets its lasting identifier</translation>
    </message>
    <message>
        <source>Ändert, ob andere Plattformen die Sendung übernehmen dürfen</source>
        <translation>Changes whether other platforms may take the show over</translation>
    </message>
    <message>
        <source>Apple Podcasts nimmt die Sendung aus dem Verzeichnis</source>
        <translation>Apple Podcasts takes the show out of its directory</translation>
    </message>
    <message>
        <source>Apple Podcasts darf die Sendung wieder zeigen</source>
        <translation>Apple Podcasts may show the show again</translation>
    </message>
    <message>
        <source>Verzeichnisse erwarten keine neuen Folgen mehr</source>
        <translation>Directories expect no more new episodes</translation>
    </message>
    <message>
        <source>Verzeichnisse erwarten wieder neue Folgen</source>
        <translation>Directories expect new episodes again</translation>
    </message>
    <message>
        <source>Die genannten Dienste nehmen die Sendung aus dem Verzeichnis</source>
        <translation>The services named take the show out of their directories</translation>
    </message>
    <message>
        <source>Weniger Dienste sperren die Sendung</source>
        <translation>Fewer services block the show</translation>
    </message>
    <message>
        <source>Verzeichnisse stufen die Sendung anders ein</source>
        <translation>Directories rate the show differently</translation>
    </message>
    <message>
        <source>Zur Information: Hörer sehen das Neue beim nächsten Abruf</source>
        <translation>For information: listeners see the new value at the next poll</translation>
    </message>
</context>
<context>
    <name>FeedDownloadTexts</name>
    <message>
        <source>Unter der Adresse %1 liegt ein %2-Feed. Castrel liest nur RSS-Feeds.</source>
        <translation>The address %1 holds an %2 feed. Castrel reads RSS feeds only.</translation>
    </message>
    <message>
        <source>Unter der Adresse %1 liegt eine Webseite, kein Feed. Die Adresse des Feeds nennt die Webseite meist in einem RSS- oder Podcast-Link.</source>
        <translation>The address %1 holds a web page, not a feed. The page usually names the feed&apos;s address in an RSS or podcast link.</translation>
    </message>
    <message>
        <source>Unter der Adresse %1 liegt kein Feed.</source>
        <translation>The address %1 holds no feed.</translation>
    </message>
    <message>
        <source>Die Datei unter %1 ist größer als %2 MB und wird nicht geöffnet.</source>
        <translation>The file at %1 is larger than %2 MB and is not opened.</translation>
    </message>
    <message>
        <source>Der Server %1 antwortet nicht (Zeitüberschreitung).</source>
        <translation>The server %1 does not answer (timeout).</translation>
    </message>
    <message>
        <source>Die Adresse %1 leitet auf eine Adresse um, die nicht mit http:// oder https:// beginnt.</source>
        <translation>The address %1 redirects to an address that does not start with http:// or https://.</translation>
    </message>
    <message>
        <source>Unter der Adresse %1 gibt es nichts (HTTP-Status %2). Stimmt die Adresse?</source>
        <translation>There is nothing at the address %1 (HTTP status %2). Is the address right?</translation>
    </message>
    <message>
        <source>Der Server antwortet auf %1 mit dem HTTP-Status %2.</source>
        <translation>The server answers %1 with HTTP status %2.</translation>
    </message>
    <message>
        <source>Der Server %1 wurde nicht gefunden. Stimmt die Adresse?</source>
        <translation>The server %1 was not found. Is the address right?</translation>
    </message>
    <message>
        <source>Der Server %1 hat die Verbindung abgelehnt.</source>
        <translation>The server %1 refused the connection.</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %2</source>
        <translation>The certificate of the server %1 is not trusted: %2</translation>
    </message>
    <message>
        <source>Die Adresse %1 leitet zu oft weiter.</source>
        <translation>The address %1 redirects too often.</translation>
    </message>
    <message>
        <source>Der Proxy-Server aus den Einstellungen lässt die Verbindung nicht zu: %1</source>
        <translation>The proxy server from the settings does not allow the connection: %1</translation>
    </message>
    <message>
        <source>Die Adresse %1 kann nicht gelesen werden: %2</source>
        <translation>The address %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>„%1“ ist keine gültige Web-Adresse (http:// oder https://).</source>
        <translation>“%1” is not a valid web address (http:// or https://).</translation>
    </message>
</context>
<context>
    <name>FeedTemplate</name>
    <message>
        <source>Die Feed-Vorlage „%1“ gibt es nicht.</source>
        <translation>The feed template “%1” does not exist.</translation>
    </message>
    <message>
        <source>Die Feed-Vorlage „%1“ kann nicht gelesen werden: %2</source>
        <translation>The feed template “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Feed-Vorlage „%1“ ist kein RSS-Feed.</source>
        <translation>The feed template “%1” is not an RSS feed.</translation>
    </message>
    <message>
        <source>Es wird ein leerer Feed angelegt.</source>
        <translation>An empty feed is created.</translation>
    </message>
</context>
<context>
    <name>FeedTools</name>
    <message>
        <source>Sie müssen den Feed zuerst speichern, damit dieser einen Dateinamen erhält!</source>
        <translation>You must save the feed first so that it gets a file name!</translation>
    </message>
    <message>
        <source>Bitte geben Sie zuerst einen Titel für den Feed an!</source>
        <translation>Please enter a title for the feed first!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Anwendung!</source>
        <translation>Error opening the application!</translation>
    </message>
    <message>
        <source>Die Hilfe ist nicht installiert. Erwartet wurde die Datei „%1“.</source>
        <translation>The help is not installed. The file &quot;%1&quot; was expected.</translation>
    </message>
    <message>
        <source>Die Hilfe „%1“ konnte nicht geöffnet werden. Ist ein Webbrowser eingerichtet?</source>
        <translation>The help &quot;%1&quot; could not be opened. Is a web browser set up?</translation>
    </message>
    <message>
        <source>help/index.html</source>
        <extracomment>The help beside the program; a language module names its own copy of the help.</extracomment>
        <translation>help/index_en.html</translation>
    </message>
</context>
<context>
    <name>FeedTypeMenu</name>
    <message>
        <source>Feed-Typ ändern</source>
        <translation>Change Feed Type</translation>
    </message>
    <message>
        <source>RSS 0.91</source>
        <translation>RSS 0.91</translation>
    </message>
    <message>
        <source>RSS 0.92</source>
        <translation>RSS 0.92</translation>
    </message>
    <message>
        <source>RSS 2.0</source>
        <translation>RSS 2.0</translation>
    </message>
    <message>
        <source>Podcast</source>
        <translation>Podcast</translation>
    </message>
</context>
<context>
    <name>FileProgress</name>
    <message>
        <source>%1: %2 MB</source>
        <translation>%1: %2 MB</translation>
    </message>
</context>
<context>
    <name>FtpProfilesDialog</name>
    <message>
        <source>FTP-Profile verwalten</source>
        <translation>Manage FTP Profiles</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neues Profil anlegen</source>
        <translation>Create a new profile</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Das gewählte Profil kopieren</source>
        <translation>Copy the selected profile</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Das gewählte Profil löschen</source>
        <translation>Delete the selected profile</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>P&amp;rotokoll:</source>
        <translation>Protoco&amp;l:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTPS (FTP mit TLS)</source>
        <translation>FTPS (FTP with TLS)</translation>
    </message>
    <message>
        <source>SFTP (SSH)</source>
        <translation>SFTP (SSH)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Benutzername:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <source>Kenn&amp;wort:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Schl&amp;üsseldatei:</source>
        <translation>&amp;Key file:</translation>
    </message>
    <message>
        <source>Schlüsseldatei auswählen</source>
        <translation>Choose key file</translation>
    </message>
    <message>
        <source>Ordner für Me&amp;diendateien:</source>
        <translation>Folder for med&amp;ia files:</translation>
    </message>
    <message>
        <source>Web-Adr&amp;esse dieses Ordners:</source>
        <translation>Web address of t&amp;hat folder:</translation>
    </message>
    <message>
        <source>https://www.example.org/media/</source>
        <translation>https://www.example.org/media/</translation>
    </message>
    <message>
        <source>Passiver Mod&amp;us (FTP)</source>
        <translation>Passi&amp;ve mode (FTP)</translation>
    </message>
    <message>
        <source>Vertrauen:</source>
        <translation>Trust:</translation>
    </message>
    <message>
        <source>&amp;Verbindung testen</source>
        <translation>&amp;Test connection</translation>
    </message>
    <message>
        <source>unverschlüsselt: Kennwort und Dateien gehen im Klartext</source>
        <translation>unencrypted: password and files travel in clear text</translation>
    </message>
    <message>
        <source>Schlüssel aus ~/.ssh/known_hosts</source>
        <translation>keys from ~/.ssh/known_hosts</translation>
    </message>
    <message>
        <source>Zertifikat vom System geprüft</source>
        <translation>certificate checked by the system</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Kopie von %1</source>
        <translation>Copy of %1</translation>
    </message>
    <message>
        <source>Das Profil &quot;%1&quot; löschen?</source>
        <translation>Delete the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Verbindung mit %1 wird geprüft …</source>
        <translation>Checking the connection to %1 …</translation>
    </message>
    <message>
        <source>Die Verbindung mit %1 ist in Ordnung.</source>
        <translation>The connection to %1 works.</translation>
    </message>
    <message>
        <source>Jedes Profil braucht einen Namen.</source>
        <translation>Every profile needs a name.</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; ist mehrfach vergeben.</source>
        <translation>The name &quot;%1&quot; is used more than once.</translation>
    </message>
    <message>
        <source>Das Profil &quot;%1&quot; braucht einen Server.</source>
        <translation>The profile &quot;%1&quot; needs a server.</translation>
    </message>
    <message>
        <source>&amp;Alle Profile:</source>
        <translation>&amp;All profiles:</translation>
    </message>
    <message>
        <source>Vertrauen &amp;zurücksetzen</source>
        <translation>&amp;Reset trust</translation>
    </message>
    <message>
        <source>Vergisst den angenommenen Schlüssel oder das angenommene Zertifikat. Bei der nächsten Verbindung wird wieder gefragt.</source>
        <translation>Forgets the accepted key or certificate. The next connection asks again.</translation>
    </message>
    <message>
        <source>Der angenommene Fingerabdruck; vergleichen Sie ihn mit dem, den Ihr Anbieter nennt.</source>
        <translation>The accepted fingerprint; compare it with the one your provider gives.</translation>
    </message>
    <message>
        <source>vom Benutzer angenommen, Fingerabdruck:</source>
        <translation>accepted by the user, fingerprint:</translation>
    </message>
    <message>
        <source>Sagt Podcast Index nach jedem Hochladen des Feeds, dass er sich geändert hat; Podcast-Apps zeigen neue Folgen dann in Sekunden.</source>
        <translation>Tells Podcast Index after each upload of the feed that it changed; podcast apps then show new episodes within seconds.</translation>
    </message>
    <message>
        <source>nur SFTP</source>
        <translation>SFTP only</translation>
    </message>
    <message>
        <source>Nur für SFTP. Bleibt das Feld leer, meldet sich Castrel mit dem Kennwort an.</source>
        <translation>For SFTP only. Left empty, Castrel signs in with the password.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Ordner für &amp;Feeds:</source>
        <translation>&amp;Folder for feeds:</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Canc&amp;el</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Podcast &amp;Index benachrichtigen</source>
        <translation>Notif&amp;y Podcast Index</translation>
    </message>
</context>
<context>
    <name>HyperlinkDialog</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>&amp;Adresse:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>Adresse, auf die der markierte Text verweisen soll</source>
        <translation>Address the selected text should link to</translation>
    </message>
    <message>
        <source>Link &amp;entfernen</source>
        <translation>&amp;Remove Link</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ListenerChanges</name>
    <message>
        <source>Die Fassung von &quot;%1&quot; auf %2 wird gelesen …</source>
        <translation>Reading the copy of &quot;%1&quot; on %2 …</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; auf %2 ist kein vollständig lesbarer Feed: Es gibt nichts zu vergleichen.</source>
        <translation>The file &quot;%1&quot; on %2 is no feed that can be read whole: there is nothing to compare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; auf %2</source>
        <translation>&quot;%1&quot; on %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ModelDates</name>
    <message>
        <source>Die Datei nennt ein Datum, das Castrel nicht lesen kann: „%1“. Es bleibt so, bis Sie ein Datum setzen.</source>
        <translation>The file gives a date Castrel cannot read: “%1”. It stays as it is until you set a date.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Warte auf Antwort von %1 ...</source>
        <translation>Waiting for a response from %1 ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Warten auf %1</source>
        <translation>Timed out waiting for %1</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <source>Erfolg! Die angegebene URL ist erreichbar!</source>
        <translation>Success! The given URL can be reached!</translation>
    </message>
    <message>
        <source>Fehler! Die angegebene URL ist nicht erreichbar!</source>
        <translation>Error! The given URL cannot be reached!</translation>
    </message>
    <message>
        <source>Lade von %1: %2 von %3</source>
        <translation>Loading from %1: %2 of %3</translation>
    </message>
    <message>
        <source>Lade von %1: %2</source>
        <translation>Loading from %1: %2</translation>
    </message>
</context>
<context>
    <name>OpenFromFtpDialog</name>
    <message>
        <source>Vom FTP-Server öffnen</source>
        <translation>Open from FTP Server</translation>
    </message>
    <message>
        <source>&amp;Profil:</source>
        <translation>&amp;Profile:</translation>
    </message>
    <message>
        <source>Profile &amp;verwalten</source>
        <translation>&amp;Manage Profiles</translation>
    </message>
    <message>
        <source>&amp;Ordner:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>Übergeordneter Ordner</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Geändert</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Der Ordner wird gelesen …</source>
        <translation>Reading the folder …</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Alle &amp;Dateien zeigen</source>
        <translation>Show &amp;all files</translation>
    </message>
    <message>
        <source>Ohne Haken zeigt die Liste nur Ordner und Feed-Dateien (.xml, .rss, .atom, .rdf).</source>
        <translation>Unticked, the list shows only folders and feed files (.xml, .rss, .atom, .rdf).</translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PodcastCategoryChooser</name>
    <message>
        <source>Kunst</source>
        <translation>Arts</translation>
    </message>
    <message>
        <source>Wirtschaft</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Comedy</translation>
    </message>
    <message>
        <source>Bildung</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Fiktion</source>
        <translation>Fiction</translation>
    </message>
    <message>
        <source>Regierung</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>Geschichte</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Gesundheit &amp; Fitness</source>
        <translation>Health &amp; Fitness</translation>
    </message>
    <message>
        <source>Kinder &amp; Familie</source>
        <translation>Kids &amp; Family</translation>
    </message>
    <message>
        <source>Freizeit</source>
        <translation>Leisure</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Nachrichten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Religion &amp; Spiritualität</source>
        <translation>Religion &amp; Spirituality</translation>
    </message>
    <message>
        <source>Wissenschaft</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>Gesellschaft &amp; Kultur</source>
        <translation>Society &amp; Culture</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Technologie</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>True Crime</source>
        <translation>True Crime</translation>
    </message>
    <message>
        <source>TV &amp; Film</source>
        <translation>TV &amp; Film</translation>
    </message>
    <message>
        <source>Bücher</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Mode &amp; Schönheit</source>
        <translation>Fashion &amp; Beauty</translation>
    </message>
    <message>
        <source>Essen</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Darstellende Kunst</source>
        <translation>Performing Arts</translation>
    </message>
    <message>
        <source>Bildende Kunst</source>
        <translation>Visual Arts</translation>
    </message>
    <message>
        <source>Karriere</source>
        <translation>Careers</translation>
    </message>
    <message>
        <source>Unternehmertum</source>
        <translation>Entrepreneurship</translation>
    </message>
    <message>
        <source>Investieren</source>
        <translation>Investing</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Non-Profit</source>
        <translation>Non-Profit</translation>
    </message>
    <message>
        <source>Comedy-Interviews</source>
        <translation>Comedy Interviews</translation>
    </message>
    <message>
        <source>Improvisation</source>
        <translation>Improv</translation>
    </message>
    <message>
        <source>Stand-up</source>
        <translation>Stand-Up</translation>
    </message>
    <message>
        <source>Kurse</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Anleitungen</source>
        <translation>How To</translation>
    </message>
    <message>
        <source>Sprachen lernen</source>
        <translation>Language Learning</translation>
    </message>
    <message>
        <source>Selbstverbesserung</source>
        <translation>Self-Improvement</translation>
    </message>
    <message>
        <source>Comedy-Fiktion</source>
        <translation>Comedy Fiction</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drama</translation>
    </message>
    <message>
        <source>Science-Fiction</source>
        <translation>Science Fiction</translation>
    </message>
    <message>
        <source>Alternative Medizin</source>
        <translation>Alternative Health</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Medizin</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Psychische Gesundheit</source>
        <translation>Mental Health</translation>
    </message>
    <message>
        <source>Ernährung</source>
        <translation>Nutrition</translation>
    </message>
    <message>
        <source>Sexualität</source>
        <translation>Sexuality</translation>
    </message>
    <message>
        <source>Bildung für Kinder</source>
        <translation>Education for Kids</translation>
    </message>
    <message>
        <source>Erziehung</source>
        <translation>Parenting</translation>
    </message>
    <message>
        <source>Haustiere &amp; Tiere</source>
        <translation>Pets &amp; Animals</translation>
    </message>
    <message>
        <source>Geschichten für Kinder</source>
        <translation>Stories for Kids</translation>
    </message>
    <message>
        <source>Animation &amp; Manga</source>
        <translation>Animation &amp; Manga</translation>
    </message>
    <message>
        <source>Automobil</source>
        <translation>Automotive</translation>
    </message>
    <message>
        <source>Luftfahrt</source>
        <translation>Aviation</translation>
    </message>
    <message>
        <source>Handwerk</source>
        <translation>Crafts</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Hobbys</source>
        <translation>Hobbies</translation>
    </message>
    <message>
        <source>Haus &amp; Garten</source>
        <translation>Home &amp; Garden</translation>
    </message>
    <message>
        <source>Videospiele</source>
        <translation>Video Games</translation>
    </message>
    <message>
        <source>Musikkommentare</source>
        <translation>Music Commentary</translation>
    </message>
    <message>
        <source>Musikgeschichte</source>
        <translation>Music History</translation>
    </message>
    <message>
        <source>Musikinterviews</source>
        <translation>Music Interviews</translation>
    </message>
    <message>
        <source>Wirtschaftsnachrichten</source>
        <translation>Business News</translation>
    </message>
    <message>
        <source>Tagesnachrichten</source>
        <translation>Daily News</translation>
    </message>
    <message>
        <source>Unterhaltungsnachrichten</source>
        <translation>Entertainment News</translation>
    </message>
    <message>
        <source>Nachrichtenkommentare</source>
        <translation>News Commentary</translation>
    </message>
    <message>
        <source>Politik</source>
        <translation>Politics</translation>
    </message>
    <message>
        <source>Sportnachrichten</source>
        <translation>Sports News</translation>
    </message>
    <message>
        <source>Tech-Nachrichten</source>
        <translation>Tech News</translation>
    </message>
    <message>
        <source>Buddhismus</source>
        <translation>Buddhism</translation>
    </message>
    <message>
        <source>Christentum</source>
        <translation>Christianity</translation>
    </message>
    <message>
        <source>Hinduismus</source>
        <translation>Hinduism</translation>
    </message>
    <message>
        <source>Islam</source>
        <translation>Islam</translation>
    </message>
    <message>
        <source>Judentum</source>
        <translation>Judaism</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Spiritualität</source>
        <translation>Spirituality</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Chemie</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>Geowissenschaften</source>
        <translation>Earth Sciences</translation>
    </message>
    <message>
        <source>Biowissenschaften</source>
        <translation>Life Sciences</translation>
    </message>
    <message>
        <source>Mathematik</source>
        <translation>Mathematics</translation>
    </message>
    <message>
        <source>Naturwissenschaften</source>
        <translation>Natural Sciences</translation>
    </message>
    <message>
        <source>Natur</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Physik</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>Sozialwissenschaften</source>
        <translation>Social Sciences</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentary</translation>
    </message>
    <message>
        <source>Persönliche Tagebücher</source>
        <translation>Personal Journals</translation>
    </message>
    <message>
        <source>Philosophie</source>
        <translation>Philosophy</translation>
    </message>
    <message>
        <source>Orte &amp; Reisen</source>
        <translation>Places &amp; Travel</translation>
    </message>
    <message>
        <source>Beziehungen</source>
        <translation>Relationships</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Baseball</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>Basketball</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Fantasy-Sport</source>
        <translation>Fantasy Sports</translation>
    </message>
    <message>
        <source>American Football</source>
        <translation>Football</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Eishockey</source>
        <translation>Hockey</translation>
    </message>
    <message>
        <source>Rugby</source>
        <translation>Rugby</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Fußball</source>
        <translation>Soccer</translation>
    </message>
    <message>
        <source>Schwimmen</source>
        <translation>Swimming</translation>
    </message>
    <message>
        <source>Tennis</source>
        <translation>Tennis</translation>
    </message>
    <message>
        <source>Volleyball</source>
        <translation>Volleyball</translation>
    </message>
    <message>
        <source>Wildnis</source>
        <translation>Wilderness</translation>
    </message>
    <message>
        <source>Wrestling</source>
        <translation>Wrestling</translation>
    </message>
    <message>
        <source>After-Shows</source>
        <translation>After Shows</translation>
    </message>
    <message>
        <source>Filmgeschichte</source>
        <translation>Film History</translation>
    </message>
    <message>
        <source>Filminterviews</source>
        <translation>Film Interviews</translation>
    </message>
    <message>
        <source>Filmkritiken</source>
        <translation>Film Reviews</translation>
    </message>
    <message>
        <source>TV-Kritiken</source>
        <translation>TV Reviews</translation>
    </message>
</context>
<context>
    <name>PodcastIndexChannelPage</name>
    <message>
        <source>Personen</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Geo-URI:</source>
        <translation>Geo URI:</translation>
    </message>
    <message>
        <source>OpenStreetMap:</source>
        <translation>OpenStreetMap:</translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Bezug:</source>
        <translation>Relation:</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailers</translation>
    </message>
    <message>
        <source>Lizenz und Inhalt</source>
        <translation>Licence and Content</translation>
    </message>
    <message>
        <source>Lizenz:</source>
        <translation>Licence:</translation>
    </message>
    <message>
        <source>Lizenz-Adresse:</source>
        <translation>Licence address:</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Medium:</translation>
    </message>
    <message>
        <source>Unterstützung</source>
        <translation>Funding</translation>
    </message>
    <message>
        <source>Value for Value</source>
        <translation>Value for Value</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Verfahren:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Vorschlag:</source>
        <translation>Suggested:</translation>
    </message>
    <message>
        <source>Empfänger:</source>
        <translation>Recipients:</translation>
    </message>
    <message>
        <source>Erscheinungsweise</source>
        <translation>Update Frequency</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Beginn:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Regel (RRULE):</source>
        <translation>Rule (RRULE):</translation>
    </message>
    <message>
        <source>Abgeschlossen: keine weiteren Folgen geplant</source>
        <translation>Complete: no further episodes planned</translation>
    </message>
    <message>
        <source>Empfehlungen und Herausgeber</source>
        <translation>Recommendations and Publisher</translation>
    </message>
    <message>
        <source>Podroll:</source>
        <translation>Podroll:</translation>
    </message>
    <message>
        <source>Herausgeber-GUID:</source>
        <translation>Publisher GUID:</translation>
    </message>
    <message>
        <source>Herausgeber-Feed:</source>
        <translation>Publisher feed:</translation>
    </message>
    <message>
        <source>Texte für andere Dienste</source>
        <translation>Texts for Other Services</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Größe (Bytes)</source>
        <translation>Size (bytes)</translation>
    </message>
    <message>
        <source>MIME-Typ</source>
        <translation>MIME type</translation>
    </message>
    <message>
        <source>Staffel</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Podcast-GUID</source>
        <translation>Podcast GUID</translation>
    </message>
    <message>
        <source>Feed-Adresse</source>
        <translation>Feed address</translation>
    </message>
</context>
<context>
    <name>PodcastIndexColumns</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Bild-Adresse</source>
        <translation>Image address</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Zweck</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Gebühr</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Eigener Schlüssel</source>
        <translation>Custom key</translation>
    </message>
    <message>
        <source>Eigener Wert</source>
        <translation>Custom value</translation>
    </message>
    <message>
        <source>Direktor</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Regieassistent</source>
        <translation>Assistant Director</translation>
    </message>
    <message>
        <source>Produktionsleiter</source>
        <translation>Executive Producer</translation>
    </message>
    <message>
        <source>Senior Produzent</source>
        <translation>Senior Producer</translation>
    </message>
    <message>
        <source>Produzent</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Associate Producer</source>
        <translation>Associate Producer</translation>
    </message>
    <message>
        <source>Development Producer</source>
        <translation>Development Producer</translation>
    </message>
    <message>
        <source>Creative Director</source>
        <translation>Creative Director</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Co-Moderator</source>
        <translation>Co-Host</translation>
    </message>
    <message>
        <source>Gastmoderator</source>
        <translation>Guest Host</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Synchronsprecher</source>
        <translation>Voice Actor</translation>
    </message>
    <message>
        <source>Erzähler</source>
        <translation>Narrator</translation>
    </message>
    <message>
        <source>Ansager</source>
        <translation>Announcer</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Redaktionsleiter</source>
        <translation>Editorial Director</translation>
    </message>
    <message>
        <source>Co-Autor</source>
        <translation>Co-Writer</translation>
    </message>
    <message>
        <source>Autor (Schreiben)</source>
        <translation>Writer</translation>
    </message>
    <message>
        <source>Songschreiber</source>
        <translation>Songwriter</translation>
    </message>
    <message>
        <source>Gastautor</source>
        <translation>Guest Writer</translation>
    </message>
    <message>
        <source>Story Editor</source>
        <translation>Story Editor</translation>
    </message>
    <message>
        <source>Leitender Redakteur</source>
        <translation>Managing Editor</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Script Editor</translation>
    </message>
    <message>
        <source>Drehbuchkoordinator</source>
        <translation>Script Coordinator</translation>
    </message>
    <message>
        <source>Rechercheur</source>
        <translation>Researcher</translation>
    </message>
    <message>
        <source>Redakteur</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Faktenprüfer</source>
        <translation>Fact Checker</translation>
    </message>
    <message>
        <source>Übersetzer</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Transkriptor</source>
        <translation>Transcriber</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Studiokoordinator</source>
        <translation>Studio Coordinator</translation>
    </message>
    <message>
        <source>Technischer Direktor</source>
        <translation>Technical Director</translation>
    </message>
    <message>
        <source>Technischer Leiter</source>
        <translation>Technical Manager</translation>
    </message>
    <message>
        <source>Tontechniker</source>
        <translation>Audio Engineer</translation>
    </message>
    <message>
        <source>Remote Tontechniker</source>
        <translation>Remote Recording Engineer</translation>
    </message>
    <message>
        <source>Nachbearbeitungstechniker</source>
        <translation>Post Production Engineer</translation>
    </message>
    <message>
        <source>Audio Editor</source>
        <translation>Audio Editor</translation>
    </message>
    <message>
        <source>Sound Designer</source>
        <translation>Sound Designer</translation>
    </message>
    <message>
        <source>Geräuschemacher</source>
        <translation>Foley Artist</translation>
    </message>
    <message>
        <source>Komponist</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Themenmusik</source>
        <translation>Theme Music</translation>
    </message>
    <message>
        <source>Musikproduktion</source>
        <translation>Music Production</translation>
    </message>
    <message>
        <source>Music Contributor</source>
        <translation>Music Contributor</translation>
    </message>
    <message>
        <source>Produktionskoordinator</source>
        <translation>Production Coordinator</translation>
    </message>
    <message>
        <source>Buchungskoordinator</source>
        <translation>Booking Coordinator</translation>
    </message>
    <message>
        <source>Produktionsassistent</source>
        <translation>Production Assistant</translation>
    </message>
    <message>
        <source>Content Manager</source>
        <translation>Content Manager</translation>
    </message>
    <message>
        <source>Marketing Manager</source>
        <translation>Marketing Manager</translation>
    </message>
    <message>
        <source>Vertriebsmitarbeiter</source>
        <translation>Sales Representative</translation>
    </message>
    <message>
        <source>Sales Manager</source>
        <translation>Sales Manager</translation>
    </message>
    <message>
        <source>Grafikdesigner</source>
        <translation>Graphic Designer</translation>
    </message>
    <message>
        <source>Cover Art Designer</source>
        <translation>Cover Art Designer</translation>
    </message>
    <message>
        <source>Social Media Manager</source>
        <translation>Social Media Manager</translation>
    </message>
    <message>
        <source>Berater</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Praktikant</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Kameramann</source>
        <translation>Camera Operator</translation>
    </message>
    <message>
        <source>Lichtdesigner</source>
        <translation>Lighting Designer</translation>
    </message>
    <message>
        <source>Kameraführer</source>
        <translation>Camera Grip</translation>
    </message>
    <message>
        <source>Kameraassistent</source>
        <translation>Assistant Camera</translation>
    </message>
    <message>
        <source>Redakteurassistent</source>
        <translation>Assistant Editor</translation>
    </message>
    <message>
        <source>Kreative Leitung</source>
        <translation>Creative Direction</translation>
    </message>
    <message>
        <source>Besetzung</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Audioproduktion</source>
        <translation>Audio Production</translation>
    </message>
    <message>
        <source>Audio Nachbearbeitung</source>
        <translation>Audio Post-Production</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Visuals</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Misc.</translation>
    </message>
    <message>
        <source>Videoproduktion</source>
        <translation>Video Production</translation>
    </message>
    <message>
        <source>Videonachbearbeitung</source>
        <translation>Video Post-Production</translation>
    </message>
</context>
<context>
    <name>PodcastIndexEpisodePage</name>
    <message>
        <source>Personen</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Die Personen, die an dieser Folge mitwirken, mit Rolle und Gruppe aus der Liste des Podcast Index (z.B. Rolle &quot;host&quot; oder &quot;guest&quot;, Gruppe &quot;cast&quot;), der Adresse eines Bildes und einem Link auf ihre Seite. Ohne Angabe gilt die Rolle &quot;host&quot; in der Gruppe &quot;cast&quot;</source>
        <translation>The people who take part in this episode, with role and group from the Podcast Index list (e.g. role &quot;host&quot; or &quot;guest&quot;, group &quot;cast&quot;), the address of an image and a link to their page. Without one, the role is &quot;host&quot; in the group &quot;cast&quot;</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Geo-URI:</source>
        <translation>Geo URI:</translation>
    </message>
    <message>
        <source>Die Lage des Ortes als geo-URI: Breite, Länge mit Punkt als Dezimalzeichen. Beispiel: &quot;geo:53.5446,9.9665&quot;</source>
        <translation>The position of the place as a geo URI: latitude, longitude with a point as decimal separator. Example: &quot;geo:53.5446,9.9665&quot;</translation>
    </message>
    <message>
        <source>OpenStreetMap:</source>
        <translation>OpenStreetMap:</translation>
    </message>
    <message>
        <source>Der Ort in OpenStreetMap: N (Knoten), W (Weg) oder R (Relation), gefolgt von der Nummer. Beispiel: &quot;R62782&quot;</source>
        <translation>The place in OpenStreetMap: N (node), W (way) or R (relation), followed by the number. Example: &quot;R62782&quot;</translation>
    </message>
    <message>
        <source>Land:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Das Land des Ortes als Kürzel aus zwei Buchstaben (ISO 3166-1). Beispiel: &quot;DE&quot;</source>
        <translation>The country of the place as a two-letter code (ISO 3166-1). Example: &quot;DE&quot;</translation>
    </message>
    <message>
        <source>Bezug:</source>
        <translation>Relation:</translation>
    </message>
    <message>
        <source>Wofür der Ort steht: &quot;subject&quot;, wenn die Folge von dem Ort handelt, &quot;creator&quot;, wenn sie dort entsteht</source>
        <translation>What the place stands for: &quot;subject&quot; when the episode is about the place, &quot;creator&quot; when it is made there</translation>
    </message>
    <message>
        <source>Staffel und Folge</source>
        <translation>Season and Episode</translation>
    </message>
    <message>
        <source>Name der Staffel:</source>
        <translation>Season name:</translation>
    </message>
    <message>
        <source>Ein Name für die Staffel dieser Folge. Beispiel: &quot;Hafenrundfahrt&quot;</source>
        <translation>A name for the season of this episode. Example: &quot;Harbour Tour&quot;</translation>
    </message>
    <message>
        <source>Anzeige der Folge:</source>
        <translation>Episode display:</translation>
    </message>
    <message>
        <source>Wie Apps die Nummer der Folge zeigen sollen, wenn nicht als Zahl. Beispiel: &quot;Folge 12a&quot;</source>
        <translation>How apps should show the number of the episode, if not as a number. Example: &quot;Episode 12a&quot;</translation>
    </message>
    <message>
        <source>Soundbites</source>
        <translation>Soundbites</translation>
    </message>
    <message>
        <source>Kurze Ausschnitte der Folge zum Anhören vorab: Beginn und Dauer in Sekunden (z.B. &quot;73.0&quot; und &quot;60.0&quot;) und ein Titel</source>
        <translation>Short parts of the episode to listen to first: start and duration in seconds (e.g. &quot;73.0&quot; and &quot;60.0&quot;) and a title</translation>
    </message>
    <message>
        <source>Transkripte</source>
        <translation>Transcripts</translation>
    </message>
    <message>
        <source>Transkripte der Folge mit Adresse, MIME-Typ (z.B. &quot;text/vtt&quot;), Sprache (z.B. &quot;de&quot;) und &quot;captions&quot; als Bezug, wenn die Datei zeitgenaue Untertitel enthält</source>
        <translation>Transcripts of the episode with address, MIME type (e.g. &quot;text/vtt&quot;), language (e.g. &quot;de&quot;) and &quot;captions&quot; as relation when the file holds timed captions</translation>
    </message>
    <message>
        <source>Alternative Dateien</source>
        <translation>Alternate Files</translation>
    </message>
    <message>
        <source>Die Folge in weiteren Formaten, Qualitäten oder Sprachen: MIME-Typ, Größe in Bytes, Bitrate, Bildhöhe, Sprache, Titel, Bezug, Codecs und ob sie zuerst gespielt werden soll. Die gewählte Zeile zeigt darunter ihre Quellen</source>
        <translation>The episode in other formats, qualities or languages: MIME type, size in bytes, bitrate, picture height, language, title, relation, codecs and whether it is to be played first. The selected row shows its sources below</translation>
    </message>
    <message>
        <source>Quellen:</source>
        <translation>Sources:</translation>
    </message>
    <message>
        <source>Die Adressen, unter denen die gewählte alternative Datei zu haben ist, mit ihrem MIME-Typ, wenn er vom Typ der Datei abweicht</source>
        <translation>The addresses where the selected alternate file can be had, with their MIME type if it differs from the type of the file</translation>
    </message>
    <message>
        <source>Prüfverfahren:</source>
        <translation>Integrity type:</translation>
    </message>
    <message>
        <source>Wie die gewählte alternative Datei geprüft wird: &quot;sri&quot; (Prüfsumme wie &quot;sha384-…&quot;) oder &quot;pgp-signature&quot;</source>
        <translation>How the selected alternate file is checked: &quot;sri&quot; (a hash like &quot;sha384-…&quot;) or &quot;pgp-signature&quot;</translation>
    </message>
    <message>
        <source>Prüfwert:</source>
        <translation>Integrity value:</translation>
    </message>
    <message>
        <source>Die Prüfsumme oder Signatur der gewählten alternativen Datei</source>
        <translation>The hash or signature of the selected alternate file</translation>
    </message>
    <message>
        <source>Value for Value</source>
        <translation>Value for Value</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Wie Apps Ihren Hörern das Senden von Beträgen anbieten (Value for Value), meist &quot;lightning&quot;</source>
        <translation>How apps offer your listeners to send amounts (value for value), mostly &quot;lightning&quot;</translation>
    </message>
    <message>
        <source>Verfahren:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Das Verfahren der Zahlung, für &quot;lightning&quot; meist &quot;keysend&quot;</source>
        <translation>The method of payment, for &quot;lightning&quot; mostly &quot;keysend&quot;</translation>
    </message>
    <message>
        <source>Vorschlag:</source>
        <translation>Suggested:</translation>
    </message>
    <message>
        <source>Ein vorgeschlagener Betrag je Minute Hören, mit Punkt als Dezimalzeichen. Beispiel: &quot;0.00000005000&quot;</source>
        <translation>A suggested amount per minute of listening, with a point as decimal separator. Example: &quot;0.00000005000&quot;</translation>
    </message>
    <message>
        <source>Empfänger:</source>
        <translation>Recipients:</translation>
    </message>
    <message>
        <source>Lizenz</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Lizenz:</source>
        <translation>Licence:</translation>
    </message>
    <message>
        <source>Die Lizenz der Inhalte als SPDX-Kürzel oder Name. Beispiel: &quot;CC-BY-4.0&quot;</source>
        <translation>The licence of the content as an SPDX identifier or a name. Example: &quot;CC-BY-4.0&quot;</translation>
    </message>
    <message>
        <source>Lizenz-Adresse:</source>
        <translation>Licence address:</translation>
    </message>
    <message>
        <source>Die Adresse des Lizenztextes; nötig, wenn die Lizenz kein SPDX-Kürzel ist</source>
        <translation>The address of the licence text; needed when the licence is no SPDX identifier</translation>
    </message>
    <message>
        <source>Texte für andere Dienste</source>
        <translation>Texts for Other Services</translation>
    </message>
    <message>
        <source>Freie Texte für andere Dienste, z.B. ein Bestätigungscode mit dem Zweck &quot;verify&quot;</source>
        <translation>Free texts for other services, e.g. a verification code with the purpose &quot;verify&quot;</translation>
    </message>
    <message>
        <source>Beginn (Sekunden)</source>
        <translation>Start (seconds)</translation>
    </message>
    <message>
        <source>Dauer (Sekunden)</source>
        <translation>Duration (seconds)</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>MIME-Typ</source>
        <translation>MIME type</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Bezug</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Größe (Bytes)</source>
        <translation>Size (bytes)</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Der Ort, an dem die Folge spielt oder von dem sie handelt, in Worten. Beispiel: &quot;Hamburger Hafen&quot;</source>
        <translation>The place where the episode is set or that it is about, in words. Example: &quot;Port of Hamburg&quot;</translation>
    </message>
    <message>
        <source>&amp;Datei anhängen …</source>
        <translation>&amp;Attach File …</translation>
    </message>
    <message>
        <source>Eine Abschrift (WebVTT oder SRT) anhängen: Typ und Sprache werden erkannt, die Datei neben den Feed kopiert</source>
        <translation>Attach a transcript (WebVTT or SRT): type and language are told from it, the file is copied beside the feed</translation>
    </message>
    <message>
        <source>Die Empfänger der Beträge mit Typ (&quot;node&quot; oder &quot;lnaddress&quot;), Adresse und ihrem Anteil. Der Anteil ist eine ganze Zahl: Jeder Empfänger erhält seinen Teil an der Summe aller Anteile (190, 152 und 38 teilen wie 50, 40 und 10). Eine Gebühr wird mit ihrem Teil vor der Aufteilung abgezogen</source>
        <translation>The recipients of the payments with type (&quot;node&quot; or &quot;lnaddress&quot;), address and their split. The split is a whole number of shares: each recipient gets its part of all shares (190, 152 and 38 pay as 50, 40 and 10). A fee takes its part before the rest is split</translation>
    </message>
</context>
<context>
    <name>ProfileTransfer</name>
    <message>
        <source>Der Server %1 (Profil &quot;%2&quot;) weist sich mit einem Schlüssel aus, den dieses Programm noch nicht kennt.

%3-Schlüssel, Fingerabdruck:
%4

Vertrauen Sie ihm nur, wenn der Fingerabdruck mit dem übereinstimmt, den Ihr Anbieter nennt. Soll der Schlüssel für dieses Profil gemerkt werden?</source>
        <translation>The server %1 (profile &quot;%2&quot;) identifies itself with a key this program does not know yet.

%3 key, fingerprint:
%4

Trust it only if the fingerprint matches the one your provider gives. Remember this key for the profile?</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 (Profil &quot;%2&quot;) ist nicht vertrauenswürdig: %3.

Fingerabdruck (SHA-256):
%4

Vertrauen Sie ihm nur, wenn der Fingerabdruck mit dem übereinstimmt, den Ihr Anbieter nennt. Soll das Zertifikat für dieses Profil gemerkt werden?</source>
        <translation>The certificate of the server %1 (profile &quot;%2&quot;) is not trusted: %3.

Fingerprint (SHA-256):
%4

Trust it only if the fingerprint matches the one your provider gives. Remember this certificate for the profile?</translation>
    </message>
</context>
<context>
    <name>PublishFeedDialog</name>
    <message>
        <source>Feed veröffentlichen</source>
        <translation>Publish Feed</translation>
    </message>
    <message>
        <source>In eine Webseite einbinden</source>
        <translation>Embed in a Web Page</translation>
    </message>
    <message>
        <source>Damit Browser und Feed-Leser den Feed auf Ihrer Webseite finden, fügen Sie diesen &amp;Tag in den HEAD-Bereich Ihrer HTML-Datei ein:</source>
        <translation>So that browsers and feed readers find the feed on your web page, insert this &amp;tag into the HEAD section of your HTML file:</translation>
    </message>
    <message>
        <source>Hinweis: Der Feed nennt seine Adresse (Feed-URL) nicht, daher steht hier nur der Dateiname. Wenn sich die XML-Datei nicht im gleichen Verzeichnis wie Ihre HTML-Datei befindet, müssen Sie die URL entsprechend anpassen!</source>
        <translation>Note: the feed does not name its address (feed URL), so only the file name stands here. If the XML file is not in the same folder as your HTML file, you must adjust the URL accordingly!</translation>
    </message>
    <message>
        <source>Tag &amp;kopieren</source>
        <translation>&amp;Copy Tag</translation>
    </message>
    <message>
        <source>Kopiert den Tag in die Zwischenablage</source>
        <translation>Copies the tag to the clipboard</translation>
    </message>
    <message>
        <source>Bei Podcast-Verzeichnissen anmelden</source>
        <translation>Submit to Podcast Directories</translation>
    </message>
    <message>
        <source>Die Verzeichnisse nehmen einen Podcast über die Adresse seines Feeds auf. Jede Schaltfläche öffnet die Anmeldeseite im Browser und legt die &amp;Adresse in die Zwischenablage, zum Einfügen dort:</source>
        <translation>The directories take a podcast by the address of its feed. Each button opens the submission page in the browser and puts the &amp;address on the clipboard, to paste it there:</translation>
    </message>
    <message>
        <source>Tragen Sie zuerst die Feed-URL in den Feed-Eigenschaften ein: Ohne die Adresse des Feeds kann ihn kein Verzeichnis aufnehmen.</source>
        <translation>First enter the feed URL in the feed properties: without the feed&apos;s address no directory can take it.</translation>
    </message>
    <message>
        <source>A&amp;pple Podcasts Connect</source>
        <translation>A&amp;pple Podcasts Connect</translation>
    </message>
    <message>
        <source>Öffnet Apple Podcasts Connect; die Feed-Adresse liegt in der Zwischenablage</source>
        <translation>Opens Apple Podcasts Connect; the feed address is on the clipboard</translation>
    </message>
    <message>
        <source>&amp;Spotify for Creators</source>
        <translation>&amp;Spotify for Creators</translation>
    </message>
    <message>
        <source>Öffnet Spotify for Creators; die Feed-Adresse liegt in der Zwischenablage</source>
        <translation>Opens Spotify for Creators; the feed address is on the clipboard</translation>
    </message>
    <message>
        <source>Podcast &amp;Index</source>
        <translation>Podcast &amp;Index</translation>
    </message>
    <message>
        <source>Öffnet das Formular von Podcast Index; die Feed-Adresse liegt in der Zwischenablage</source>
        <translation>Opens the form of Podcast Index; the feed address is on the clipboard</translation>
    </message>
    <message>
        <source>Der Tag liegt in der Zwischenablage.</source>
        <translation>The tag is on the clipboard.</translation>
    </message>
    <message>
        <source>Die Feed-Adresse liegt in der Zwischenablage.</source>
        <translation>The feed address is on the clipboard.</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>PublishNotifier</name>
    <message>
        <source>WebSub-Hub %1 benachrichtigt.</source>
        <translation>WebSub hub %1 notified.</translation>
    </message>
    <message>
        <source>Podcast Index benachrichtigt.</source>
        <translation>Podcast Index notified.</translation>
    </message>
    <message>
        <source>HTTP-Status %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source>WebSub-Hub %1 nicht benachrichtigt: %2</source>
        <translation>WebSub hub %1 not notified: %2</translation>
    </message>
    <message>
        <source>Podcast Index nicht benachrichtigt: %1</source>
        <translation>Podcast Index not notified: %1</translation>
    </message>
    <message>
        <source>Keine Benachrichtigung: Der Feed nennt seine eigene Adresse (Feed-URL) nicht.</source>
        <translation>No notification: the feed does not name its own address (feed URL).</translation>
    </message>
    <message>
        <source>keine Antwort (Zeitüberschreitung)</source>
        <translation>no answer (timeout)</translation>
    </message>
</context>
<context>
    <name>PublishPreviewDialog</name>
    <message>
        <source>Was sich für Hörer ändert</source>
        <translation>What Changes for Listeners</translation>
    </message>
    <message>
        <source>Doppelklick auf eine Folge wählt ihren Eintrag in der Liste</source>
        <translation>A double-click on an episode selects its entry in the list</translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Warum es zählt</source>
        <translation>Why it matters</translation>
    </message>
    <message>
        <source>&amp;Veröffentlichen</source>
        <translation>&amp;Publish</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>GUID „%1“</source>
        <translation>GUID “%1”</translation>
    </message>
    <message>
        <source>(ohne Titel und GUID)</source>
        <translation>(without title and GUID)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: GUID %2 → %3</source>
        <translation>%1: GUID %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>%1: Datum %2 → %3</source>
        <translation>%1: date %2 → %3</translation>
    </message>
    <message>
        <source>Erste Veröffentlichung (Folgen: %1), nichts riskant.</source>
        <translation>First publication (episodes: %1), nothing risky.</translation>
    </message>
    <message>
        <source>Für Hörer ändert sich nichts.</source>
        <translation>Nothing changes for listeners.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Für Hörer ändert sich: %1. %2</source>
        <translation>What changes for listeners: %1. %2</translation>
    </message>
    <message>
        <source>Nichts davon ist riskant.</source>
        <translation>None of it is risky.</translation>
    </message>
    <message>
        <source>Riskant: %1.</source>
        <translation>Risky: %1.</translation>
    </message>
    <message>
        <source>%1 wird ersetzt.</source>
        <translation>%1 is replaced.</translation>
    </message>
    <message>
        <source>Riskant für Hörer</source>
        <translation>Risky for listeners</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Summe der Anteile: %1</source>
        <translation>Sum of the splits: %1</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Eine Zeile hinzufügen (Einfg)</source>
        <translation>Add a row (Ins)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Die gewählte Zeile entfernen (Entf)</source>
        <translation>Remove the selected row (Del)</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Die gewählte Zeile nach oben schieben (Strg+Pfeil nach oben)</source>
        <translation>Move the selected row up (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Die gewählte Zeile nach unten schieben (Strg+Pfeil nach unten)</source>
        <translation>Move the selected row down (Ctrl+Down)</translation>
    </message>
    <message>
        <source>davon Gebühren: %1 (%2 %)</source>
        <translation>fees: %1 (%2 %)</translation>
    </message>
    <message>
        <source>nicht jeder Anteil ist eine ganze Zahl</source>
        <translation>not every split is a whole number</translation>
    </message>
    <message>
        <source>außer den Gebühren erhält niemand etwas</source>
        <translation>nobody but the fees gets anything</translation>
    </message>
</context>
<context>
    <name>RemoteDocuments</name>
    <message>
        <source>&quot;%1&quot; wird auf %2 gespeichert …</source>
        <translation>Saving &quot;%1&quot; on %2 …</translation>
    </message>
    <message>
        <source>Das Profil &quot;%1&quot; gibt es nicht mehr. Speichern Sie den Feed mit &quot;Auf FTP-Server speichern&quot;.</source>
        <translation>The profile &quot;%1&quot; no longer exists. Save the feed with &quot;Save to FTP Server&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird von %2 geladen …</source>
        <translation>Loading &quot;%1&quot; from %2 …</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; auf %2 ist leer (0 Bytes): Es gibt nichts zu öffnen.</source>
        <translation>The file &quot;%1&quot; on %2 is empty (0 bytes): there is nothing to open.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; auf %2 ist kein Feed, den dieses Programm öffnen kann (Unbekannter Feed-Typ).</source>
        <translation>The file &quot;%1&quot; on %2 is not a feed this program can open (unknown feed type).</translation>
    </message>
    <message>
        <source>Der Feed nennt Kapitel- oder Transkriptdateien, die neben ihm liegen (&quot;%1&quot;). Tragen Sie im Profil &quot;%2&quot; die Web-Adresse des Ordners für Mediendateien ein, damit der Feed sie dort nennen kann.

Auf dem Server ist nichts verändert.</source>
        <translation>The feed names chapters or transcript files that lie beside it (&quot;%1&quot;). Enter the web address of the folder for media files in the profile &quot;%2&quot;, so that the feed can name them there.

Nothing was changed on the server.</translation>
    </message>
</context>
<context>
    <name>RepairNoticeDialog</name>
    <message>
        <source>Beim Lesen repariert</source>
        <translation>Repaired While Reading</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>What</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Die Liste der Reparaturen in die Zwischenablage kopieren</source>
        <translation>Copy the list of repairs to the clipboard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1 Stelle repariert …</source>
        <translation>1 place repaired …</translation>
    </message>
    <message>
        <source>%1 Stellen repariert …</source>
        <translation>%1 places repaired …</translation>
    </message>
    <message>
        <source>&quot;%1&quot; war kein wohlgeformtes XML. Castrel hat beim Lesen berichtigt, was Feeds oft falsch haben; beim Speichern wird die reparierte Fassung geschrieben.</source>
        <translation>&quot;%1&quot; was not well-formed XML. Castrel corrected what feeds commonly get wrong while reading it; saving writes the repaired version.</translation>
    </message>
</context>
<context>
    <name>SaveToFtpDialog</name>
    <message>
        <source>Auf FTP-Server speichern</source>
        <translation>Save to FTP Server</translation>
    </message>
    <message>
        <source>&amp;Profil:</source>
        <translation>&amp;Profile:</translation>
    </message>
    <message>
        <source>Profile &amp;verwalten</source>
        <translation>&amp;Manage Profiles</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>&amp;Dateiname:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>(noch kein Profil: legen Sie eines mit &quot;Profile verwalten&quot; an)</source>
        <translation>(no profile yet: create one with &quot;Manage Profiles&quot;)</translation>
    </message>
    <message>
        <source>(Anmeldeordner)</source>
        <translation>(login folder)</translation>
    </message>
    <message>
        <source>Das Archiv wird als &quot;Archive_%1&quot; daneben gespeichert.</source>
        <translation>The archive is saved beside it as &quot;Archive_%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Dateiname: der Ordner steht im Profil.</source>
        <translation>&quot;%1&quot; is not a file name: the folder is part of the profile.</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Einstellungen konnten nicht in &quot;%1&quot; geschrieben werden.</source>
        <translation>The settings could not be written to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SheetImportDialog</name>
    <message>
        <source>Tabelle importieren</source>
        <translation>Import Spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Zeichenkodierung:</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>&amp;Trennzeichen:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>&amp;Erste Zeile enthält die Spaltennamen</source>
        <translation>The &amp;first row holds the column names</translation>
    </message>
    <message>
        <source>Wählen Sie über jeder Spalte das Feld, in das sie übernommen wird:</source>
        <translation>Choose above each column the field it is imported into:</translation>
    </message>
    <message>
        <source>Diese Zeilen werden nicht übernommen:</source>
        <translation>These rows are not imported:</translation>
    </message>
    <message>
        <source>– nicht übernehmen –</source>
        <translation>– do not import –</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>GUID ist Permalink</source>
        <translation>GUID is permalink</translation>
    </message>
    <message>
        <source>Enclosure-URL</source>
        <translation>Enclosure URL</translation>
    </message>
    <message>
        <source>Enclosure-Größe (Bytes)</source>
        <translation>Enclosure size (bytes)</translation>
    </message>
    <message>
        <source>Enclosure-Typ</source>
        <translation>Enclosure type</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Kategorien</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Kommentare</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellen-URL</source>
        <translation>Source URL</translation>
    </message>
    <message>
        <source>iTunes-Autor</source>
        <translation>iTunes author</translation>
    </message>
    <message>
        <source>Untertitel</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Schlüsselwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Explizit</source>
        <translation>Explicit</translation>
    </message>
    <message>
        <source>Gesperrt</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Zeile %1: weder Titel noch Beschreibung.</source>
        <translation>Row %1: neither title nor description.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist kein Datum.</source>
        <translation>Row %1: “%2” is not a date.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist keine Größe in Bytes.</source>
        <translation>Row %1: “%2” is not a size in bytes.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist weder Ja noch Nein.</source>
        <translation>Row %1: “%2” is neither yes nor no.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist keine Dauer.</source>
        <translation>Row %1: “%2” is not a duration.</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… and %1 more rows</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16 (Little Endian)</source>
        <translation>UTF-16 (little endian)</translation>
    </message>
    <message>
        <source>UTF-16 (Big Endian)</source>
        <translation>UTF-16 (big endian)</translation>
    </message>
    <message>
        <source>Windows-1252 (Westeuropäisch)</source>
        <translation>Windows-1252 (Western European)</translation>
    </message>
    <message>
        <source>ISO-8859-1 (Latin-1)</source>
        <translation>ISO-8859-1 (Latin-1)</translation>
    </message>
    <message>
        <source>Semikolon (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>Komma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Senkrechter Strich (|)</source>
        <translation>Vertical bar (|)</translation>
    </message>
    <message>
        <source>Titel bei Apple</source>
        <translation>Title at Apple</translation>
    </message>
    <message>
        <source>Folge Nr.</source>
        <translation>Episode no.</translation>
    </message>
    <message>
        <source>Staffel</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Folgentyp</source>
        <translation>Episode type</translation>
    </message>
    <message>
        <source>Bild der Folge</source>
        <translation>Episode image</translation>
    </message>
    <message>
        <source>Shownotes (HTML)</source>
        <translation>Show notes (HTML)</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist keine ganze Zahl.</source>
        <translation>Row %1: “%2” is not a whole number.</translation>
    </message>
    <message>
        <source>… und 1 weitere Zeile</source>
        <translation>… and 1 more row</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>what the import adds, what it leaves out</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>1 Eintrag wird am Ende der Liste angefügt</source>
        <translation>1 entry will be appended to the end of the list</translation>
    </message>
    <message>
        <source>%1 Einträge werden am Ende der Liste angefügt</source>
        <translation>%1 entries will be appended to the end of the list</translation>
    </message>
    <message>
        <source>1 Zeile ausgelassen</source>
        <translation>1 row left out</translation>
    </message>
    <message>
        <source>%1 Zeilen ausgelassen</source>
        <translation>%1 rows left out</translation>
    </message>
</context>
<context>
    <name>SheetReading</name>
    <message>
        <source>Tabelle lesen</source>
        <translation>Reading spreadsheet</translation>
    </message>
    <message>
        <source>Die Tabelle wird gelesen …</source>
        <translation>Reading the spreadsheet …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Cancelling …</translation>
    </message>
    <message>
        <source>Die Tabelle wird gelesen: %L1 Zeilen …</source>
        <translation>Reading the spreadsheet: %L1 rows …</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Programm wird geladen...</source>
        <translation>Loading the program...</translation>
    </message>
    <message>
        <source>Lade Einstellungen...</source>
        <translation>Loading settings...</translation>
    </message>
</context>
<context>
    <name>StartupCommandLine</name>
    <message>
        <source>Castrel, der Editor für RSS-Feeds und Podcast-Feeds.</source>
        <translation>Castrel, the editor for RSS feeds and podcast feeds.</translation>
    </message>
    <message>
        <source>FEEDDATEI</source>
        <translation>FEEDFILE</translation>
    </message>
    <message>
        <source>Die Feed-Datei oder die Web-Adresse (http://, https://), die beim Start geöffnet wird.</source>
        <translation>The feed file or web address (http://, https://) to open at start.</translation>
    </message>
    <message>
        <source>[FEEDDATEI]</source>
        <translation>[FEEDFILE]</translation>
    </message>
    <message>
        <source>Mit „castrel --help“ werden die Optionen angezeigt.</source>
        <translation>“castrel --help” shows the options.</translation>
    </message>
</context>
<context>
    <name>TIamSystem</name>
    <message>
        <source>de</source>
        <extracomment>Language code of the user interface, sent to the info and update pages.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>Die Nutzungsdaten konnten nicht in &quot;%1&quot; geschrieben werden.</source>
        <translation>The usage record could not be written to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Orvanta Castrel</source>
        <translation>Orvanta Castrel</translation>
    </message>
    <message>
        <source>Feed-Editor 1.2</source>
        <translation>Feed Editor 1.2</translation>
    </message>
</context>
<context>
    <name>TfrmCalc</name>
    <message>
        <source>Umrechner</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Umrechnen von:</source>
        <translation>&amp;Convert from:</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobytes</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabytes</translation>
    </message>
    <message>
        <source>Gigabytes</source>
        <translation>Gigabytes</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <translation>Terabytes</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmCodePreview</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Code-Vorschau</source>
        <translation>Code Preview</translation>
    </message>
    <message>
        <source>Der XML-Code des Feeds, so wie er gespeichert wird</source>
        <translation>The XML code of the feed as it will be saved</translation>
    </message>
    <message>
        <source>Stylesheet-Vorschau</source>
        <translation>Stylesheet Preview</translation>
    </message>
    <message>
        <source>&amp;Stylesheet:</source>
        <translation>&amp;Stylesheet:</translation>
    </message>
    <message>
        <source>Die Vorlage, durch die der Feed dargestellt wird; „Standard“ nimmt das Stylesheet des Feeds</source>
        <translation>The template used to display the feed; &quot;Default&quot; uses the feed&apos;s own stylesheet</translation>
    </message>
    <message>
        <source>&amp;Anzeigen</source>
        <translation>Sho&amp;w</translation>
    </message>
    <message>
        <source>Als &amp;HTML exportieren</source>
        <translation>Export as &amp;HTML</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>S&amp;chreibschutz</source>
        <translation>Write &amp;Protection</translation>
    </message>
    <message>
        <source>Solange der Schreibschutz eingeschaltet ist, lässt sich der Code nicht ändern</source>
        <translation>While write protection is on, the code cannot be changed</translation>
    </message>
    <message>
        <source>Nur Experten sollten den Schreibschutz entfernen, da eine fehlerhafte Änderung im Code Ihren Feed unbrauchbar machen könnte!</source>
        <translation>Only experts should remove the write protection, since a faulty change to the code could make your feed unusable!</translation>
    </message>
    <message>
        <source>Ihr Feed muss nun zuerst abgespeichert werden und danach neu geöffnet werden</source>
        <translation>Your feed must now be saved first and then opened again</translation>
    </message>
    <message>
        <source>Als HTML-Datei speichern unter</source>
        <translation>Save as HTML File</translation>
    </message>
    <message>
        <source>HTML-Dateien (*.htm *.html)</source>
        <translation>HTML files (*.htm *.html)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Templates/</source>
        <extracomment>The stylesheet templates beside the program; a language module names the folder of its own copies, whose names and texts are in its language.</extracomment>
        <translation>Templates/en/</translation>
    </message>
    <message>
        <source>Diese XML-Datei nennt kein Stylesheet. Der Dokumentbaum wird unten angezeigt.</source>
        <translation>This XML file names no stylesheet. The document tree is shown below.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmEditor</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Feed-Einträge</source>
        <translation>Feed Entries</translation>
    </message>
    <message>
        <source>Neuen Eintrag hinzufügen</source>
        <translation>Add a new entry</translation>
    </message>
    <message>
        <source>Markierten Eintrag bearbeiten</source>
        <translation>Edit the selected entry</translation>
    </message>
    <message>
        <source>Markierten Eintrag löschen</source>
        <translation>Delete the selected entry</translation>
    </message>
    <message>
        <source>Aus dem aktuellen Feed in das Archiv verschieben</source>
        <translation>Move from the current feed to the archive</translation>
    </message>
    <message>
        <source>Aus dem Archiv in den aktuellen Feed verschieben</source>
        <translation>Move from the archive to the current feed</translation>
    </message>
    <message>
        <source>Eintrag nach oben verschieben</source>
        <translation>Move entry up</translation>
    </message>
    <message>
        <source>Eintrag nach unten verschieben</source>
        <translation>Move entry down</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Ansichten</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Feed-Eigenschaften</source>
        <translation>Feed Properties</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Überprüfen, ob das Link erreichbar ist</source>
        <translation>Check whether the link can be reached</translation>
    </message>
    <message>
        <source>Link im Browser öffnen</source>
        <translation>Open the link in the browser</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Zusätzlich</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>Kategorien:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>(pro Zeile eine Kategorie eingeben; für Tagging-Domains die Notation &quot;Kategorie=http://domain-url&quot; verwenden)</source>
        <translation>(enter one category per line; for tagging domains use the notation &quot;category=http://domain-url&quot;)</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Aktuelles Datum und aktuelle Uhrzeit einfügen</source>
        <translation>Insert the current date and time</translation>
    </message>
    <message>
        <source>Stylesheet</source>
        <translation>Stylesheet</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Logo-Eigenschaften</source>
        <translation>Logo Properties</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Überprüfen, ob die URL erreichbar ist</source>
        <translation>Check whether the URL can be reached</translation>
    </message>
    <message>
        <source>URL im Browser öffnen</source>
        <translation>Open the URL in the browser</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Logo laden</source>
        <translation>Load Logo</translation>
    </message>
    <message>
        <source>Logo herunterladen und anzeigen</source>
        <translation>Download and show the logo</translation>
    </message>
    <message>
        <source>Größe auslesen</source>
        <translation>Read Size</translation>
    </message>
    <message>
        <source>Breite und Höhe des Logos auslesen</source>
        <translation>Read the width and height of the logo</translation>
    </message>
    <message>
        <source>Podcast-Eigenschaften</source>
        <translation>Podcast Properties</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Untertitel:</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>Suchwörter:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alle Inhalte sind nicht jugendfrei</source>
        <translation>All content is explicit</translation>
    </message>
    <message>
        <source>Alle Einträge verstecken</source>
        <translation>Hide all entries</translation>
    </message>
    <message>
        <source>Optionale Eigenschaften</source>
        <translation>Optional Properties</translation>
    </message>
    <message>
        <source>Abrufe verhindern</source>
        <translation>Prevent Retrieval</translation>
    </message>
    <message>
        <source>Wochentag(e):</source>
        <translation>Weekday(s):</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Stunde(n):</source>
        <translation>Hour(s):</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Email-Adressen</source>
        <translation>Email Addresses</translation>
    </message>
    <message>
        <source>Webmaster:</source>
        <translation>Webmaster:</translation>
    </message>
    <message>
        <source>Redaktion:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>Deutsch - Deutschland</source>
        <translation>German - Germany</translation>
    </message>
    <message>
        <source>Deutsch - Schweiz</source>
        <translation>German - Switzerland</translation>
    </message>
    <message>
        <source>Deutsch - Österreich</source>
        <translation>German - Austria</translation>
    </message>
    <message>
        <source>Deutsch - Allgemein</source>
        <translation>German - General</translation>
    </message>
    <message>
        <source>Englisch - Weltweit</source>
        <translation>English - Worldwide</translation>
    </message>
    <message>
        <source>Englisch - USA</source>
        <translation>English - USA</translation>
    </message>
    <message>
        <source>Englisch - Kanada</source>
        <translation>English - Canada</translation>
    </message>
    <message>
        <source>Englisch - Großbritanien</source>
        <translation>English - Great Britain</translation>
    </message>
    <message>
        <source>Englisch - Australien</source>
        <translation>English - Australia</translation>
    </message>
    <message>
        <source>Spanisch - Spanien</source>
        <translation>Spanish - Spain</translation>
    </message>
    <message>
        <source>Französisch - Frankreich</source>
        <translation>French - France</translation>
    </message>
    <message>
        <source>Französisch - Kanada</source>
        <translation>French - Canada</translation>
    </message>
    <message>
        <source>Französisch - Belgien</source>
        <translation>French - Belgium</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Gitternetzlinien anzeigen</source>
        <translation>Show grid lines</translation>
    </message>
    <message>
        <source>Geben Sie hier einen aussagekräftigen Namen für Ihren Feed ein. Beispiel: &quot;Neuigkeiten aus dem Tierpark Birkenau&quot;.</source>
        <translation>Enter a meaningful name for your feed here. Example: &quot;News from Birkenau Zoo&quot;.</translation>
    </message>
    <message>
        <source>Geben Sie bitte die Adresse Ihrer Website an, auf der auch der Feed veröffentlicht werden soll. Geben Sie NICHT die Adresse des Feeds ein!</source>
        <translation>Please enter the address of your website on which the feed will be published. Do NOT enter the address of the feed itself!</translation>
    </message>
    <message>
        <source>Beschreiben Sie mit wenigen Worten, worüber Ihr Feed handelt.</source>
        <translation>Describe in a few words what your feed is about.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Sprache an, in der Ihre Einträge verfasst werden. Beispiel: &quot;de-de&quot; für Deutsch (Deutschland)</source>
        <translation>Please enter the language your entries are written in. Example: &quot;en-us&quot; for English (United States)</translation>
    </message>
    <message>
        <source>Damit Feed-Reader Ihren Feed einer oder mehreren Kategorien zuordnen kann, sollten Sie eine oder mehrere Kategorien angeben. Z.B.: &quot;Business&quot;</source>
        <translation>So that feed readers can assign your feed to one or more categories, you should give one or more categories. E.g.: &quot;Business&quot;</translation>
    </message>
    <message>
        <source>In diesem Feld können Sie urheberrechtliche Informationen angeben. Beispiel: &quot;Copyright 2024 Muster Medien GmbH&quot;</source>
        <translation>In this field you can give copyright information. Example: &quot;Copyright 2024 Example Media Ltd.&quot;</translation>
    </message>
    <message>
        <source>Geben Sie hier das Veröffentlichungsdatum Ihres Feeds an.</source>
        <translation>Enter the publication date of your feed here.</translation>
    </message>
    <message>
        <source>Falls Sie ein Stylesheet verwenden, geben Sie hier die URL zum Stylesheet an.</source>
        <translation>If you use a stylesheet, enter the URL of the stylesheet here.</translation>
    </message>
    <message>
        <source>Geben Sie bitte die komplette URL zu Ihrem Logo an. z.B.: https://www.example.com/bilder/logo.png</source>
        <translation>Please enter the complete URL of your logo, e.g.: https://www.example.com/images/logo.png</translation>
    </message>
    <message>
        <source>Geben Sie hier eine kurze Beschreibung des Logos an, falls das Logo nicht angezeigt werden kann</source>
        <translation>Enter a short description of the logo here, in case the logo cannot be shown</translation>
    </message>
    <message>
        <source>Sofern der Feed als HTML angezeigt wird, würde dieser Text um das Bild herum angezeigt werden</source>
        <translation>When the feed is shown as HTML, this text would be shown around the image</translation>
    </message>
    <message>
        <source>Die Breite des Bildes in Pixel. z.B.: 144. Sollten Sie nicht wissen, wie breit Ihr Bild ist, nutzen Sie die Funktion &quot;Größe auslesen&quot;</source>
        <translation>The width of the image in pixels, e.g.: 144. If you do not know how wide your image is, use the &quot;Read Size&quot; function</translation>
    </message>
    <message>
        <source>Die Höhe des Bildes in Pixel. z.B.: 200. Sollten Sie nicht wissen, wie hoch Ihr Bild ist, nutzen Sie die Funktion &quot;Größe auslesen&quot;</source>
        <translation>The height of the image in pixels, e.g.: 200. If you do not know how high your image is, use the &quot;Read Size&quot; function</translation>
    </message>
    <message>
        <source>Wenn Sie nicht möchten, dass Ihr Feed an bestimmten Tagen abgerufen werden kann, dann geben Sie hier bitte die entsprechenden Wochentage an</source>
        <translation>If you do not want your feed to be retrieved on certain days, please give those weekdays here</translation>
    </message>
    <message>
        <source>Wenn Sie nicht möchten, dass Ihr Feed zu bestimmten Uhrzeiten abgerufen werden kann, dann geben Sie hier bitte die entsprechenden Uhrzeiten an</source>
        <translation>If you do not want your feed to be retrieved at certain times, please give those hours here</translation>
    </message>
    <message>
        <source>Die Email-Adresse des Webmasters ermöglicht Ihren Lesern Kontakt mit diesem aufzunehmen. Beispiel: &quot;webmaster@example.com (Erika Mustermann)&quot;</source>
        <translation>The webmaster&apos;s email address lets your readers contact the webmaster. Example: &quot;webmaster@example.com (Jane Doe)&quot;</translation>
    </message>
    <message>
        <source>Damit Ihre Leser Kontakt mit der Redaktion aufnehmen können, sollten Sie hier eine dafür bestimmte Email-Adresse angeben</source>
        <translation>So that your readers can contact the editors, you should give an email address meant for that here</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den Autor des Podcasts ein</source>
        <translation>Please enter the author of the podcast here</translation>
    </message>
    <message>
        <source>Ein kurzer Untertitel für Ihren Podcast</source>
        <translation>A short subtitle for your podcast</translation>
    </message>
    <message>
        <source>Hier können Sie eine kurze Beschreibung Ihres Podcast angeben</source>
        <translation>Here you can give a short description of your podcast</translation>
    </message>
    <message>
        <source>Geben Sie hier Suchwörter für iTunes an, damit man Einträge in abonierten Podcasts leichter finden kann</source>
        <translation>Enter keywords for iTunes here so that entries in subscribed podcasts are easier to find</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte eine Kategorie an, die thematisch zu Ihrem Podcast passt</source>
        <translation>Please give a category here that matches the topic of your podcast</translation>
    </message>
    <message>
        <source>Lokal</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Feed Typ:</source>
        <translation>Feed type:</translation>
    </message>
    <message>
        <source>Einträge:</source>
        <translation>Entries:</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be created: %2</translation>
    </message>
    <message>
        <source>Das Logo kann nicht angezeigt werden: %1</source>
        <translation>The logo cannot be shown: %1</translation>
    </message>
    <message>
        <source>Sie müssen erst das Logo herunterladen, damit die Größe ausgelesen werden kann!</source>
        <translation>You must download the logo first so that its size can be read!</translation>
    </message>
    <message>
        <source>Feed-Adresse:</source>
        <translation>Feed address:</translation>
    </message>
    <message>
        <source>Unterkategorie:</source>
        <translation>Subcategory:</translation>
    </message>
    <message>
        <source>Verzeichnisse (Apple Podcasts, Spotify, Podcast Index)</source>
        <translation>Directories (Apple Podcasts, Spotify, Podcast Index)</translation>
    </message>
    <message>
        <source>Inhaber:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Email des Inhabers:</source>
        <translation>Owner&apos;s email:</translation>
    </message>
    <message>
        <source>Titel bei Apple:</source>
        <translation>Apple title:</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Neue Feed-Adresse:</source>
        <translation>New feed address:</translation>
    </message>
    <message>
        <source>Podcast-GUID:</source>
        <translation>Podcast GUID:</translation>
    </message>
    <message>
        <source>Aus Feed-Adresse berechnen</source>
        <translation>Compute from Feed Address</translation>
    </message>
    <message>
        <source>Podcast-GUID aus der Feed-Adresse (Feed-Eigenschaften) berechnen</source>
        <translation>Compute the podcast GUID from the feed address (Feed Properties)</translation>
    </message>
    <message>
        <source>Der Podcast ist abgeschlossen, es kommen keine Folgen mehr hinzu</source>
        <translation>The podcast is complete, no more episodes will be added</translation>
    </message>
    <message>
        <source>Umzug des Podcasts zu einem anderen Anbieter sperren</source>
        <translation>Lock the podcast against moving to another host</translation>
    </message>
    <message>
        <source>Email für Umzüge:</source>
        <translation>Email for moves:</translation>
    </message>
    <message>
        <source>Die Podcast-GUID wird aus der Adresse des Feeds berechnet. Geben Sie diese bitte zuerst unter &quot;Feed-Eigenschaften&quot; als Feed-Adresse an.</source>
        <translation>The podcast GUID is computed from the address of the feed. Please enter it first as the feed address under &quot;Feed Properties&quot;.</translation>
    </message>
    <message>
        <source>Die Podcast-GUID &quot;%1&quot; ersetzen? Eine veröffentlichte GUID sollte sich nie ändern, auch nicht bei einem Umzug des Feeds.</source>
        <translation>Replace the podcast GUID &quot;%1&quot;? A published GUID should never change, not even when the feed moves.</translation>
    </message>
    <message>
        <source>Diese Felder enthalten keine gültige E-Mail-Adresse: %1. Apple und Spotify schicken die Bestätigung, dass Ihnen der Podcast gehört, an diese Adresse. Der Feed wird trotzdem gespeichert.</source>
        <translation>These fields do not hold a valid email address: %1. Apple and Spotify send the confirmation that the podcast is yours to this address. The feed is saved all the same.</translation>
    </message>
    <message>
        <source>Geben Sie hier die Adresse an, unter der dieser Feed selbst im Internet steht. z.B.: https://www.example.com/podcast.xml. Feed-Reader und Podcast-Verzeichnisse erkennen den Feed daran</source>
        <translation>Enter the address at which this feed itself is found on the Internet here. e.g.: https://www.example.com/podcast.xml. Feed readers and podcast directories recognise the feed by it</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte eine Unterkategorie an, die zur gewählten Kategorie gehört. Nicht jede Kategorie hat Unterkategorien</source>
        <translation>Please give a subcategory here that belongs to the chosen category. Not every category has subcategories</translation>
    </message>
    <message>
        <source>Geben Sie hier den Namen der Person oder Firma an, der der Podcast gehört. Die Verzeichnisse zeigen ihn nicht öffentlich an</source>
        <translation>Enter the name of the person or company that owns the podcast here. The directories do not show it publicly</translation>
    </message>
    <message>
        <source>Apple Podcasts und Spotify schicken an diese Email-Adresse die Bestätigung, dass Ihnen der Podcast gehört. Beispiel: &quot;podcast@example.com&quot;</source>
        <translation>Apple Podcasts and Spotify send the confirmation that the podcast is yours to this email address. Example: &quot;podcast@example.com&quot;</translation>
    </message>
    <message>
        <source>Falls Ihr Podcast bei Apple Podcasts einen anderen Titel tragen soll als der Feed, geben Sie ihn hier an</source>
        <translation>If your podcast is to carry a different title in Apple Podcasts than the feed, enter it here</translation>
    </message>
    <message>
        <source>Nur wenn Ihr Podcast umzieht: Geben Sie hier die neue Adresse des Feeds an, damit die Abonnenten ihn dort weiter erhalten</source>
        <translation>Only when your podcast moves: enter the new address of the feed here so that the subscribers keep receiving it there</translation>
    </message>
    <message>
        <source>Die Podcast-GUID kennzeichnet Ihren Podcast dauerhaft, auch nach einem Umzug des Feeds. &quot;Aus Feed-Adresse berechnen&quot; ermittelt sie aus der Feed-Adresse; eine veröffentlichte GUID sollte sich nie ändern</source>
        <translation>The podcast GUID identifies your podcast for good, even after the feed has moved. &quot;Compute from Feed Address&quot; computes it from the feed address; a published GUID should never change</translation>
    </message>
    <message>
        <source>Setzen Sie diesen Haken, wenn keine weiteren Folgen mehr erscheinen werden</source>
        <translation>Tick this box when no more episodes will appear</translation>
    </message>
    <message>
        <source>Setzen Sie diesen Haken, damit kein anderer Anbieter den Podcast ohne Ihre Bestätigung übernehmen kann</source>
        <translation>Tick this box so that no other host can take over the podcast without your confirmation</translation>
    </message>
    <message>
        <source>An diese Email-Adresse schickt ein Anbieter die Bestätigung, wenn der Podcast zu ihm umziehen soll</source>
        <translation>A host sends the confirmation to this email address when the podcast is to move to it</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Markierte oder alle Einträge als Tabelle exportieren (.xlsx, .csv)</source>
        <translation>Export the selected or all entries as a spreadsheet (.xlsx, .csv)</translation>
    </message>
    <message>
        <source>Archivierte Einträge</source>
        <translation>Archived Entries</translation>
    </message>
    <message>
        <source>Das Archiv dieses Feeds konnte nicht gelesen werden. Es bleibt unverändert und kann nicht angezeigt werden.</source>
        <translation>The archive of this feed could not be read. It stays unchanged and cannot be shown.</translation>
    </message>
    <message>
        <source>Zu diesem Feed gibt es noch kein Archiv. Möchten Sie ein Archiv anlegen? Es wird beim Speichern neben dem Feed als „Archive_“ + Dateiname geschrieben.</source>
        <translation>This feed has no archive yet. Do you want to start one? It is saved beside the feed as “Archive_” + file name.</translation>
    </message>
    <message>
        <source>Das Archiv dieses Feeds konnte nicht gelesen werden. Damit es nicht überschrieben wird, werden keine Einträge hineinverschoben.</source>
        <translation>The archive of this feed could not be read. So that it is not overwritten, no entries are moved into it.</translation>
    </message>
    <message>
        <source>Das Verschieben kann nicht mehr rückgängig gemacht werden: Die Einträge wurden inzwischen geändert.</source>
        <translation>The move can no longer be undone: the entries have been changed since.</translation>
    </message>
    <message>
        <source>XML-Kalkulationstabelle (*.xml)</source>
        <translation>XML Spreadsheet (*.xml)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Excel Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument-Tabelle (*.ods)</source>
        <translation>OpenDocument Spreadsheet (*.ods)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV File (*.csv)</translation>
    </message>
    <message>
        <source>Alle Einträge als Tabelle exportieren</source>
        <translation>Export All Entries as a Spreadsheet</translation>
    </message>
    <message>
        <source>Markierte Einträge als Tabelle exportieren</source>
        <translation>Export the Selected Entries as a Spreadsheet</translation>
    </message>
    <message>
        <source>Aus Tabelle importieren (Excel, OpenDocument, CSV)</source>
        <translation>Import from a spreadsheet (Excel, OpenDocument, CSV)</translation>
    </message>
    <message>
        <source>Ältere Einträge: %1</source>
        <translation>Older entries: %1</translation>
    </message>
    <message>
        <source>Ältere Einträge des Feeds „%1“</source>
        <translation>Older entries of the feed “%1”</translation>
    </message>
    <message>
        <source>Alle Tabellen (*.xlsx *.ods *.csv *.xml)</source>
        <translation>All Spreadsheets (*.xlsx *.ods *.csv *.xml)</translation>
    </message>
    <message>
        <source>Cover:</source>
        <translation>Cover:</translation>
    </message>
    <message>
        <source>Episodisch</source>
        <translation>Episodic</translation>
    </message>
    <message>
        <source>Seriell</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>&quot;Episodisch&quot;: die Folgen stehen für sich, die neueste wird zuerst gezeigt. &quot;Seriell&quot;: die Folgen bauen aufeinander auf, die erste wird zuerst gezeigt</source>
        <translation>&quot;Episodic&quot;: the episodes stand on their own, the newest is shown first. &quot;Serial&quot;: the episodes build on each other, the first is shown first</translation>
    </message>
    <message>
        <source>Die Adresse des Covers, das Podcast-Verzeichnisse zum Podcast zeigen: ein quadratisches Bild (JPEG oder PNG, RGB) von 1400 bis 3000 Pixel Kantenlänge. Das Logo des RSS-Feeds ist ein anderes Bild</source>
        <translation>The address of the cover podcast directories show for the podcast: a square picture (JPEG or PNG, RGB) of 1400 to 3000 pixels a side. The RSS feed&apos;s logo is another picture</translation>
    </message>
    <message>
        <source>Apple und Verzeichnisse</source>
        <translation>Apple and Directories</translation>
    </message>
    <message>
        <source>Podcasting 2.0</source>
        <translation>Podcasting 2.0</translation>
    </message>
    <message>
        <source>Die Personen, die am Podcast mitwirken, mit Rolle und Gruppe aus der Liste des Podcast Index (z.B. Rolle &quot;host&quot; oder &quot;guest&quot;, Gruppe &quot;cast&quot;), der Adresse eines Bildes und einem Link auf ihre Seite. Ohne Angabe gilt die Rolle &quot;host&quot; in der Gruppe &quot;cast&quot;</source>
        <translation>The people who take part in the podcast, with role and group from the Podcast Index list (e.g. role &quot;host&quot; or &quot;guest&quot;, group &quot;cast&quot;), the address of an image and a link to their page. Without one, the role is &quot;host&quot; in the group &quot;cast&quot;</translation>
    </message>
    <message>
        <source>Der Ort, an dem der Podcast spielt oder von dem er handelt, in Worten. Beispiel: &quot;Hamburger Hafen&quot;</source>
        <translation>The place where the podcast is set or that it is about, in words. Example: &quot;Port of Hamburg&quot;</translation>
    </message>
    <message>
        <source>Die Lage des Ortes als geo-URI: Breite, Länge mit Punkt als Dezimalzeichen. Beispiel: &quot;geo:53.5446,9.9665&quot;</source>
        <translation>The position of the place as a geo URI: latitude, longitude with a point as decimal separator. Example: &quot;geo:53.5446,9.9665&quot;</translation>
    </message>
    <message>
        <source>Der Ort in OpenStreetMap: N (Knoten), W (Weg) oder R (Relation), gefolgt von der Nummer. Beispiel: &quot;R62782&quot;</source>
        <translation>The place in OpenStreetMap: N (node), W (way) or R (relation), followed by the number. Example: &quot;R62782&quot;</translation>
    </message>
    <message>
        <source>Das Land des Ortes als Kürzel aus zwei Buchstaben (ISO 3166-1). Beispiel: &quot;DE&quot;</source>
        <translation>The country of the place as a two-letter code (ISO 3166-1). Example: &quot;DE&quot;</translation>
    </message>
    <message>
        <source>Wofür der Ort steht: &quot;subject&quot;, wenn der Podcast von dem Ort handelt, &quot;creator&quot;, wenn er dort entsteht</source>
        <translation>What the place stands for: &quot;subject&quot; when the podcast is about the place, &quot;creator&quot; when it is made there</translation>
    </message>
    <message>
        <source>Trailer des Podcasts mit Titel, Adresse der Mediendatei, Datum (z.B. &quot;Thu, 01 Apr 2021 08:00:00 EST&quot;), Größe in Bytes, MIME-Typ und der Staffel, zu der er gehört</source>
        <translation>Trailers of the podcast with title, address of the media file, date (e.g. &quot;Thu, 01 Apr 2021 08:00:00 EST&quot;), size in bytes, MIME type and the season it belongs to</translation>
    </message>
    <message>
        <source>Die Lizenz der Inhalte als SPDX-Kürzel oder Name. Beispiel: &quot;CC-BY-4.0&quot;</source>
        <translation>The licence of the content as an SPDX identifier or a name. Example: &quot;CC-BY-4.0&quot;</translation>
    </message>
    <message>
        <source>Die Adresse des Lizenztextes; nötig, wenn die Lizenz kein SPDX-Kürzel ist</source>
        <translation>The address of the licence text; needed when the licence is no SPDX identifier</translation>
    </message>
    <message>
        <source>Was der Feed enthält: &quot;podcast&quot;, &quot;music&quot;, &quot;video&quot;, &quot;film&quot;, &quot;audiobook&quot;, &quot;newsletter&quot;, &quot;blog&quot; … Ohne Angabe gilt &quot;podcast&quot;</source>
        <translation>What the feed holds: &quot;podcast&quot;, &quot;music&quot;, &quot;video&quot;, &quot;film&quot;, &quot;audiobook&quot;, &quot;newsletter&quot;, &quot;blog&quot; … Without one, it is &quot;podcast&quot;</translation>
    </message>
    <message>
        <source>Seiten, auf denen Hörer den Podcast unterstützen können, mit einem kurzen Text zum Link. Beispiel: &quot;https://www.example.com/unterstuetzen&quot;, &quot;Unterstützen Sie den Podcast&quot;</source>
        <translation>Pages where listeners can support the podcast, with a short text for the link. Example: &quot;https://www.example.com/support&quot;, &quot;Support the podcast&quot;</translation>
    </message>
    <message>
        <source>Wie Apps Ihren Hörern das Senden von Beträgen anbieten (Value for Value), meist &quot;lightning&quot;</source>
        <translation>How apps offer your listeners to send amounts (value for value), mostly &quot;lightning&quot;</translation>
    </message>
    <message>
        <source>Das Verfahren der Zahlung, für &quot;lightning&quot; meist &quot;keysend&quot;</source>
        <translation>The method of payment, for &quot;lightning&quot; mostly &quot;keysend&quot;</translation>
    </message>
    <message>
        <source>Ein vorgeschlagener Betrag je Minute Hören, mit Punkt als Dezimalzeichen. Beispiel: &quot;0.00000005000&quot;</source>
        <translation>A suggested amount per minute of listening, with a point as decimal separator. Example: &quot;0.00000005000&quot;</translation>
    </message>
    <message>
        <source>Wie oft neue Folgen erscheinen, in Worten. Beispiel: &quot;Jeden zweiten Montag&quot;</source>
        <translation>How often new episodes come out, in words. Example: &quot;Every other Monday&quot;</translation>
    </message>
    <message>
        <source>Ab wann die Erscheinungsweise gilt, als Datum nach ISO 8601. Beispiel: &quot;2024-01-08T06:00:00+01:00&quot;</source>
        <translation>From when the update frequency applies, as an ISO 8601 date. Example: &quot;2024-01-08T06:00:00+01:00&quot;</translation>
    </message>
    <message>
        <source>Die Erscheinungsweise als Regel nach RFC 5545. Beispiel: &quot;FREQ=WEEKLY;INTERVAL=2;BYDAY=MO&quot;</source>
        <translation>The update frequency as an RFC 5545 rule. Example: &quot;FREQ=WEEKLY;INTERVAL=2;BYDAY=MO&quot;</translation>
    </message>
    <message>
        <source>Setzen Sie diesen Haken, wenn nach Plan keine weiteren Folgen mehr erscheinen</source>
        <translation>Tick this box when no further episodes are planned</translation>
    </message>
    <message>
        <source>Podcasts, die Sie Ihren Hörern empfehlen, mit ihrer Podcast-GUID und der Adresse ihres Feeds</source>
        <translation>Podcasts you recommend to your listeners, with their podcast GUID and the address of their feed</translation>
    </message>
    <message>
        <source>Die Podcast-GUID des Feeds Ihres Herausgebers (Medium &quot;publisher&quot;)</source>
        <translation>The podcast GUID of your publisher&apos;s feed (medium &quot;publisher&quot;)</translation>
    </message>
    <message>
        <source>Die Adresse des Feeds Ihres Herausgebers</source>
        <translation>The address of your publisher&apos;s feed</translation>
    </message>
    <message>
        <source>Freie Texte für andere Dienste, z.B. ein Bestätigungscode mit dem Zweck &quot;verify&quot;</source>
        <translation>Free texts for other services, e.g. a verification code with the purpose &quot;verify&quot;</translation>
    </message>
    <message>
        <source>Möchten Sie den markierten Eintrag wirklich löschen?</source>
        <translation>Do you really want to delete the selected entry?</translation>
    </message>
    <message>
        <source>Möchten Sie die %1 markierten Einträge wirklich löschen?</source>
        <translation>Do you really want to delete the %1 selected entries?</translation>
    </message>
    <message>
        <source>Das Logo ist %1 × %2 Pixel groß. RSS erlaubt höchstens %3 × %4 Pixel; eingetragen ist die größte Größe mit demselben Seitenverhältnis, %5 × %6 Pixel. Feedreader zeigen das Logo in dieser Größe.</source>
        <translation>The logo is %1 × %2 pixels. RSS allows at most %3 × %4 pixels; entered is the largest size with the same aspect ratio, %5 × %6 pixels. Feed readers show the logo at this size.</translation>
    </message>
    <message>
        <source>Die Empfänger der Beträge mit Typ (&quot;node&quot; oder &quot;lnaddress&quot;), Adresse und ihrem Anteil. Der Anteil ist eine ganze Zahl: Jeder Empfänger erhält seinen Teil an der Summe aller Anteile (190, 152 und 38 teilen wie 50, 40 und 10). Eine Gebühr wird mit ihrem Teil vor der Aufteilung abgezogen</source>
        <translation>The recipients of the payments with type (&quot;node&quot; or &quot;lnaddress&quot;), address and their split. The split is a whole number of shares: each recipient gets its part of all shares (190, 152 and 38 pay as 50, 40 and 10). A fee takes its part before the rest is split</translation>
    </message>
</context>
<context>
    <name>TfrmItemEditor</name>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation>Edit Entry</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Link:</translation>
    </message>
    <message>
        <source>Überprüfen, ob das Link erreichbar ist</source>
        <translation>Check whether the link can be reached</translation>
    </message>
    <message>
        <source>Link im Browser öffnen</source>
        <translation>Open the link in the browser</translation>
    </message>
    <message>
        <source>URL aus Zwischenablage einfügen</source>
        <translation>Paste URL from the clipboard</translation>
    </message>
    <message>
        <source>&amp;Beschreibung:</source>
        <translation>&amp;Description:</translation>
    </message>
    <message>
        <source>Code/Text</source>
        <translation>Code/Text</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Font Colour</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Aufzählungszeichen</source>
        <translation>Bullets</translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation>Decrease Indent</translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation>Increase Indent</translation>
    </message>
    <message>
        <source>Tiefgestellt</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>Hochgestellt</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <source>Hyperlink einfügen oder bearbeiten</source>
        <translation>Insert or edit a hyperlink</translation>
    </message>
    <message>
        <source>Zusätzlich</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>Datum speichern</source>
        <translation>Save the date</translation>
    </message>
    <message>
        <source>&amp;Datum:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Jetzt</source>
        <translation>&amp;Now</translation>
    </message>
    <message>
        <source>Aktuelles Datum und aktuelle Uhrzeit einfügen</source>
        <translation>Insert the current date and time</translation>
    </message>
    <message>
        <source>&amp;GUID:</source>
        <translation>&amp;GUID:</translation>
    </message>
    <message>
        <source>GUID erzeugen</source>
        <translation>Generate GUID</translation>
    </message>
    <message>
        <source>GUID &amp;ist ein Link</source>
        <translation>GUID &amp;is a link</translation>
    </message>
    <message>
        <source>GUID ist ein Link, das z.B. auf den kompletten Artikel verweist</source>
        <translation>The GUID is a link, for example to the complete article</translation>
    </message>
    <message>
        <source>A&amp;utor:</source>
        <translation>A&amp;uthor:</translation>
    </message>
    <message>
        <source>&amp;Kommentarseite:</source>
        <translation>&amp;Comments page:</translation>
    </message>
    <message>
        <source>&amp;Quelle:</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>Link &amp;zur Quelle:</source>
        <translation>Link to sou&amp;rce:</translation>
    </message>
    <message>
        <source>Ka&amp;tegorien:</source>
        <translation>Ca&amp;tegories:</translation>
    </message>
    <message>
        <source>Bitte geben Sie pro Zeile eine Kategorie ein. Für eine Kategorie mit Tagging-Domain schreiben Sie die Kategorie, ein &quot;=&quot; und die URL der Domain, z.B. Technik=http://www.example.com/tags</source>
        <translation>Please enter one category per line. For a category with a tagging domain, write the category, a &quot;=&quot; and the URL of the domain, e.g. Technology=http://www.example.com/tags</translation>
    </message>
    <message>
        <source>Anhang</source>
        <translation>Enclosure</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>Externen Medienplayer starten</source>
        <translation>Start the external media player</translation>
    </message>
    <message>
        <source>Externes Aufnahmeprogramm starten</source>
        <translation>Start the external recording program</translation>
    </message>
    <message>
        <source>Datei&amp;größe:</source>
        <translation>File si&amp;ze:</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Größe in Bytes umrechnen</source>
        <translation>Convert a size into bytes</translation>
    </message>
    <message>
        <source>Upload-A&amp;ssistent</source>
        <translation>Upload A&amp;ssistant</translation>
    </message>
    <message>
        <source>&amp;Länge:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>Im Format: HH:MM:SS</source>
        <translation>In the format HH:MM:SS</translation>
    </message>
    <message>
        <source>Podcast-Eigenschaften</source>
        <translation>Podcast Properties</translation>
    </message>
    <message>
        <source>U&amp;ntertitel:</source>
        <translation>Su&amp;btitle:</translation>
    </message>
    <message>
        <source>B&amp;eschreibung:</source>
        <translation>D&amp;escription:</translation>
    </message>
    <message>
        <source>Such&amp;wörter:</source>
        <translation>&amp;Keywords:</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inhalt ist nicht &amp;jugendfrei</source>
        <translation>Content is e&amp;xplicit</translation>
    </message>
    <message>
        <source>Eintrag &amp;verstecken</source>
        <translation>&amp;Hide entry</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Audio/Video</source>
        <translation>Audio/Video</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alles markieren</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Der formatierte Text konnte nicht gelesen werden. Es wird die Beschreibung gespeichert, wie sie zuletzt auf der Seite &quot;Code/Text&quot; stand.</source>
        <translation>The formatted text could not be read. The description is saved as it last stood on the &quot;Code/Text&quot; page.</translation>
    </message>
    <message>
        <source>Der HTML-Editor hat den Text nicht innerhalb von 30 Sekunden geladen.</source>
        <translation>The HTML editor did not load the text within 30 seconds.</translation>
    </message>
    <message>
        <source>Der formatierte Text konnte nicht gelesen werden. Die Seite &quot;Code/Text&quot; zeigt den Text, wie er vor dem Wechsel war.</source>
        <translation>The formatted text could not be read. The &quot;Code/Text&quot; page shows the text as it was before the switch.</translation>
    </message>
    <message>
        <source>Der HTML-Editor konnte den Text nicht laden. Die Seite &quot;Code/Text&quot; behält ihn unverändert.</source>
        <translation>The HTML editor could not load the text. The &quot;Code/Text&quot; page keeps it unchanged.</translation>
    </message>
    <message>
        <source>&amp;Kurzfassung</source>
        <translation>&amp;Short</translation>
    </message>
    <message>
        <source>Die kurze Beschreibung, die Feed-Reader und Verzeichnisse in Listen zeigen</source>
        <translation>The short description that feed readers and directories show in lists</translation>
    </message>
    <message>
        <source>&amp;Shownotes</source>
        <translation>Show &amp;notes</translation>
    </message>
    <message>
        <source>Die vollständigen Shownotes mit Links und Formatierung (content:encoded)</source>
        <translation>The full show notes with links and formatting (content:encoded)</translation>
    </message>
    <message>
        <source>Titel bei &amp;Apple:</source>
        <translation>&amp;Apple title:</translation>
    </message>
    <message>
        <source>Der Titel der Folge ohne Folgen- und Staffelnummer, wie Apple Podcasts ihn zeigt</source>
        <translation>The title of the episode without episode and season number, as Apple Podcasts shows it</translation>
    </message>
    <message>
        <source>&amp;Folgentyp:</source>
        <translation>Episode &amp;type:</translation>
    </message>
    <message>
        <source>S&amp;taffel:</source>
        <translation>Sea&amp;son:</translation>
    </message>
    <message>
        <source>Die Nummer der Staffel (nur Ziffern, nicht 0)</source>
        <translation>The number of the season (digits only, not 0)</translation>
    </message>
    <message>
        <source>F&amp;olge Nr.:</source>
        <translation>E&amp;pisode no.:</translation>
    </message>
    <message>
        <source>Die Nummer der Folge (nur Ziffern, nicht 0)</source>
        <translation>The number of the episode (digits only, not 0)</translation>
    </message>
    <message>
        <source>Die Adresse eines eigenen Bildes für diese Folge (JPEG oder PNG, quadratisch, 1400 bis 3000 Pixel)</source>
        <translation>The address of an image of this episode&apos;s own (JPEG or PNG, square, 1400 to 3000 pixels)</translation>
    </message>
    <message>
        <source>Überprüfen, ob die URL erreichbar ist</source>
        <translation>Check whether the URL can be reached</translation>
    </message>
    <message>
        <source>URL im Browser öffnen</source>
        <translation>Open the URL in the browser</translation>
    </message>
    <message>
        <source>&amp;Kapitel:</source>
        <translation>&amp;Chapters:</translation>
    </message>
    <message>
        <source>Die Adresse der Kapitelmarken dieser Folge als JSON-Datei, z.B. https://www.example.com/folge1-kapitel.json</source>
        <translation>The address of the chapter marks of this episode as a JSON file, e.g. https://www.example.com/episode1-chapters.json</translation>
    </message>
    <message>
        <source>Folgen&amp;bild:</source>
        <translation>Episode &amp;image:</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen an diesem Eintrag übernehmen?</source>
        <translation>Do you want to apply the changes to this entry?</translation>
    </message>
    <message>
        <source>Ka&amp;pitel bearbeiten …</source>
        <translation>Edit cha&amp;pters …</translation>
    </message>
    <message>
        <source>Die Kapitel der Folge bearbeiten, aus der MP3-Datei übernehmen und als Kapiteldatei neben dem Feed speichern</source>
        <translation>Edit the episode&apos;s chapters, take them from the MP3 file and save them as a chapters file beside the feed</translation>
    </message>
    <message>
        <source>Podcasting 2.0</source>
        <translation>Podcasting 2.0</translation>
    </message>
    <message>
        <source>&amp;MIME-Typ:</source>
        <translation>&amp;MIME type:</translation>
    </message>
    <message>
        <source>Größe, MIME-Typ und Länge aus der Mediendatei übernehmen</source>
        <translation>Take size, MIME type and length from the media file</translation>
    </message>
    <message>
        <source>Normale Folge, Trailer (eine Vorschau) oder Bonus (zusätzliches Material); in den Feed geschrieben als full, trailer oder bonus</source>
        <translation>Full episode, trailer (a preview) or bonus (extra material); written into the feed as full, trailer or bonus</translation>
    </message>
    <message>
        <source>Normale Folge</source>
        <translation>Full episode</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Dieser Eintrag hat schon eine GUID. Feedreader und Verzeichnisse halten ihn mit einer neuen GUID für einen neuen Eintrag.

Möchten Sie die GUID ersetzen?</source>
        <translation>This entry already has a GUID. Feed readers and directories take it for a new entry once it has a new GUID.

Do you want to replace the GUID?</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently Opened</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External Programs</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Feed-Verwaltung</source>
        <translation>Feed Management</translation>
    </message>
    <message>
        <source>Feed-Einträge</source>
        <translation>Feed Entries</translation>
    </message>
    <message>
        <source>Feed-Optionen</source>
        <translation>Feed Options</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>RSS 2.0</source>
        <translation>RSS 2.0</translation>
    </message>
    <message>
        <source>RSS 0.91</source>
        <translation>RSS 0.91</translation>
    </message>
    <message>
        <source>RSS 0.92</source>
        <translation>RSS 0.92</translation>
    </message>
    <message>
        <source>Podcast</source>
        <translation>Podcast</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnen eines bestehenden Feeds</source>
        <translation>Open an existing feed</translation>
    </message>
    <message>
        <source>Liste löschen</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Aktuellen Feed speichern</source>
        <translation>Save the current feed</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Aktuellen Feed unter anderem Namen speichern</source>
        <translation>Save the current feed under another name</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aktuellen Feed schließen</source>
        <translation>Close the current feed</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Vom FTP-Server öffnen</source>
        <translation>Open from FTP Server</translation>
    </message>
    <message>
        <source>Auf FTP-Server speichern</source>
        <translation>Save to FTP Server</translation>
    </message>
    <message>
        <source>Aktuelle Einträge</source>
        <translation>Current Entries</translation>
    </message>
    <message>
        <source>Archivierte Einträge</source>
        <translation>Archived Entries</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Logo-Eigenschaften</source>
        <translation>Logo Properties</translation>
    </message>
    <message>
        <source>Optionale Eigenschaften</source>
        <translation>Optional Properties</translation>
    </message>
    <message>
        <source>Podcast-Eigenschaften</source>
        <translation>Podcast Properties</translation>
    </message>
    <message>
        <source>Pflichtfelder hervorheben</source>
        <translation>Highlight Required Fields</translation>
    </message>
    <message>
        <source>Code-Ansicht (XML)</source>
        <translation>Code View (XML)</translation>
    </message>
    <message>
        <source>StyleSheet-Vorschau</source>
        <translation>Stylesheet Preview</translation>
    </message>
    <message>
        <source>Browser-Vorschau</source>
        <translation>Browser Preview</translation>
    </message>
    <message>
        <source>Feed veröffentlichen</source>
        <translation>Publish Feed</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm</source>
        <translation>Recording Program</translation>
    </message>
    <message>
        <source>Externes Aufnahmeprogramm starten</source>
        <translation>Start the external recording program</translation>
    </message>
    <message>
        <source>Medienplayer</source>
        <translation>Media Player</translation>
    </message>
    <message>
        <source>Externen Medienplayer starten</source>
        <translation>Start the external media player</translation>
    </message>
    <message>
        <source>Castrel Homepage</source>
        <translation>Castrel Homepage</translation>
    </message>
    <message>
        <source>Online nach Updates suchen...</source>
        <translation>Check for Updates Online...</translation>
    </message>
    <message>
        <source>Prüft online nach, ob ein Update für diese Anwendung verfügbar ist.</source>
        <translation>Checks online whether an update for this application is available.</translation>
    </message>
    <message>
        <source>RSS Advisory Board (RSS-Spezifikationen)</source>
        <translation>RSS Advisory Board (RSS Specifications)</translation>
    </message>
    <message>
        <source>Feed-Eigenschaften</source>
        <translation>Feed Properties</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen speichern?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Feed öffnen</source>
        <translation>Open Feed</translation>
    </message>
    <message>
        <source>Feed-Dateien (*.xml *.rss *.atom *.rdf)</source>
        <translation>Feed files (*.xml *.rss *.atom *.rdf)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Aktuellen Feed speichern unter</source>
        <translation>Save Current Feed As</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Unbekannter Feed-Typ</source>
        <translation>Unknown feed type</translation>
    </message>
    <message>
        <source>Das Archiv &quot;%1&quot; ist kein lesbarer Feed und wird beim Speichern nicht verändert.</source>
        <translation>The archive &quot;%1&quot; is not a readable feed and is not changed when saving.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>In den Einstellungen ist keine Prüfung gewählt, die für diesen Feed gilt: Wählen Sie dort mindestens RSS.</source>
        <translation>The settings choose no check that applies to this feed: choose at least RSS there.</translation>
    </message>
    <message>
        <source>Die Validator-URL „%1“ ist keine http- oder https-Adresse: Ändern Sie sie in den Einstellungen.</source>
        <translation>The validator URL “%1” is not an http or https address: change it in the settings.</translation>
    </message>
    <message>
        <source>Feed-Validierung</source>
        <translation>Feed validation</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Lese %1</source>
        <translation>Reading %1</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Saving %1</translation>
    </message>
    <message>
        <source>Den Feed von %1 in %2 umwandeln?</source>
        <translation>Convert the feed from %1 to %2?</translation>
    </message>
    <message>
        <source>Dabei geht nichts verloren.</source>
        <translation>Nothing is lost.</translation>
    </message>
    <message>
        <source>%1 kann Folgendes nicht aufnehmen; es fällt beim Umwandeln weg:</source>
        <translation>%1 cannot carry the following; it is dropped by the conversion:</translation>
    </message>
    <message>
        <source>Aus dem Archiv:</source>
        <translation>From the archive:</translation>
    </message>
    <message>
        <source>Von Adresse öffnen…</source>
        <translation>Open from Address…</translation>
    </message>
    <message>
        <source>Einen veröffentlichten Feed über seine Web-Adresse öffnen</source>
        <translation>Open a published feed by its web address</translation>
    </message>
    <message>
        <source>%1 (unvollständig gelesen)</source>
        <translation>%1 (read incompletely)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nennt keine RSS-Version. Castrel liest die Datei als RSS 2.0 und speichert sie als RSS 2.0.</source>
        <translation>&quot;%1&quot; names no RSS version. Castrel reads the file as RSS 2.0 and saves it as RSS 2.0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist RSS der Version %2. Castrel liest die Datei als RSS 2.0 und speichert sie als RSS 2.0.</source>
        <translation>&quot;%1&quot; is RSS version %2. Castrel reads the file as RSS 2.0 and saves it as RSS 2.0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ab Zeile %2, Spalte %3 fehlerhaft und konnte nur bis dahin gelesen werden (%4).</source>
        <translation>&quot;%1&quot; is faulty from line %2, column %3 on and could be read only up to there (%4).</translation>
    </message>
    <message>
        <source>Dem letzten fehlt, was ab der Fehlerstelle stand.</source>
        <translation>The last one lacks what stood from the faulty place on.</translation>
    </message>
    <message>
        <source>Beim Speichern fragt Castrel, bevor diese Datei überschrieben wird.</source>
        <translation>Castrel asks before saving overwrites this file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde nur bis Zeile %2 gelesen, weil die Datei dort fehlerhaft ist. Speichern überschreibt sie mit dem Gelesenen; was ab Zeile %2 steht (etwa %3 von %4 Bytes), ginge verloren.</source>
        <translation>&quot;%1&quot; was read only up to line %2 because the file is faulty there. Saving overwrites it with what was read; what stands from line %2 on (about %3 of %4 bytes) would be lost.</translation>
    </message>
    <message>
        <source>Unter einem anderen Namen speichern? (Nein überschreibt die Datei trotzdem.)</source>
        <translation>Save under another name? (No overwrites the file anyway.)</translation>
    </message>
    <message>
        <source>Geöffnet wurde 1 Eintrag.</source>
        <translation>1 entry was opened.</translation>
    </message>
    <message>
        <source>Geöffnet wurden %1 Einträge.</source>
        <translation>%1 entries were opened.</translation>
    </message>
    <message>
        <source>Die Datei trotzdem überschreiben?</source>
        <translation>Overwrite the file anyway?</translation>
    </message>
    <message>
        <source>Feed im Format %1 (*.xml *.rss)</source>
        <translation>%1 feed (*.xml *.rss)</translation>
    </message>
    <message>
        <source>Im Standardformat</source>
        <translation>In the Default Format</translation>
    </message>
    <message>
        <source>Neuer Feed im Standardformat</source>
        <translation>New feed in the default format</translation>
    </message>
    <message>
        <source>Feed prüfen</source>
        <translation>Check Feed</translation>
    </message>
    <message>
        <source>Den Feed auf Fehler prüfen, die Feedreader und Verzeichnisse stören</source>
        <translation>Check the feed for faults that trouble feed readers and directories</translation>
    </message>
    <message>
        <source>Beim W3C-Validator prüfen (online)</source>
        <translation>Check with the W3C Validator (online)</translation>
    </message>
    <message>
        <source>Ihren Feed mithilfe des W3C Feed-Validators im Webbrowser überprüfen</source>
        <translation>Check your feed with the W3C feed validator in the web browser</translation>
    </message>
    <message>
        <source>Aus Tabelle importieren …</source>
        <translation>Import from Table …</translation>
    </message>
    <message>
        <source>Einträge aus einer Tabelle (Excel, OpenDocument, CSV) importieren</source>
        <translation>Import entries from a table (Excel, OpenDocument, CSV)</translation>
    </message>
    <message>
        <source>Als Tabelle exportieren …</source>
        <translation>Export as Table …</translation>
    </message>
    <message>
        <source>Die Einträge als Tabelle (Excel oder CSV) exportieren</source>
        <translation>Export the entries as a table (Excel or CSV)</translation>
    </message>
    <message>
        <source>Über Castrel …</source>
        <translation>About Castrel …</translation>
    </message>
    <message>
        <source>Über Castrel</source>
        <translation>About Castrel</translation>
    </message>
    <message>
        <source>-repariert</source>
        <translation>-repaired</translation>
    </message>
    <message>
        <source>%1 verlangt ein Logo. Castrel legt es leer an: Tragen Sie danach unter „Logo-Eigenschaften“ Adresse, Titel und Link des Logos ein. Bis dahin meldet „Feed prüfen“ sie als fehlend.</source>
        <translation>%1 requires a logo. Castrel adds it empty: enter the logo&apos;s address, title and link under “Logo Properties” afterwards. Until then “Check Feed” reports them as missing.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Feed-Einstellungen</source>
        <translation>Feed Settings</translation>
    </message>
    <message>
        <source>Standard-Format beim Erstellen neuer Feeds:</source>
        <translation>Default format for new feeds:</translation>
    </message>
    <message>
        <source>Folgenden Feed als Vorlage für neue Feeds verwenden:</source>
        <translation>Use the following feed as a template for new feeds:</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Feed-Datei auswählen</source>
        <translation>Choose a feed file</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Remove the choice</translation>
    </message>
    <message>
        <source>Programmstart</source>
        <translation>Program Start</translation>
    </message>
    <message>
        <source>Willkommens-Bildschirm mit aktuellen Informationen anzeigen</source>
        <translation>Show the welcome screen with current information</translation>
    </message>
    <message>
        <source>W3C Feed-Validator</source>
        <translation>W3C Feed Validator</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Extern (Browser)</source>
        <translation>External (browser)</translation>
    </message>
    <message>
        <source>Validator-URL:</source>
        <translation>Validator URL:</translation>
    </message>
    <message>
        <source>Verbindungen</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Proxy-Einstellungen</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>Proxy verwenden</source>
        <translation>Use a proxy</translation>
    </message>
    <message>
        <source>Proxy-Host:</source>
        <translation>Proxy host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>FTP-Einstellungen</source>
        <translation>FTP Settings</translation>
    </message>
    <message>
        <source>Profile verwalten</source>
        <translation>Manage Profiles</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External Programs</translation>
    </message>
    <message>
        <source>Externes Aufnahmeprogramm:</source>
        <translation>External recording program:</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose a program</translation>
    </message>
    <message>
        <source>Externer Medienplayer:</source>
        <translation>External media player:</translation>
    </message>
    <message>
        <source>Anwendungen (*)</source>
        <translation>Applications (*)</translation>
    </message>
    <message>
        <source>Prüft den offenen Feed im Programm, auch ungespeicherte Änderungen, und zeigt die Befunde im Fenster „Prüfergebnis“.</source>
        <translation>Checks the open feed in the program, unsaved changes included, and shows the findings in the “Check result” window.</translation>
    </message>
    <message>
        <source>Öffnet den Validator im Browser mit der Adresse des Feeds (oder, ohne Adresse, mit seinem Text).</source>
        <translation>Opens the validator in the browser with the feed&apos;s address (or, without an address, with its text).</translation>
    </message>
    <message>
        <source>Interne Prüfung nach:</source>
        <translation>Internal check by:</translation>
    </message>
    <message>
        <source>RSS</source>
        <translation>RSS</translation>
    </message>
    <message>
        <source>RSS-2.0-Spezifikation, Empfehlungen des RSS Advisory Board und die Grenzen von RSS 0.91 und 0.92</source>
        <translation>The RSS 2.0 specification, the RSS Advisory Board&apos;s recommendations and the limits of RSS 0.91 and 0.92</translation>
    </message>
    <message>
        <source>Apple Podcasts</source>
        <translation>Apple Podcasts</translation>
    </message>
    <message>
        <source>Was Apple Podcasts für Podcasts verlangt (gilt nur für Podcast-Feeds)</source>
        <translation>What Apple Podcasts requires of podcasts (applies to podcast feeds only)</translation>
    </message>
    <message>
        <source>Podcast Index</source>
        <translation>Podcast Index</translation>
    </message>
    <message>
        <source>Die Werte der Podcast-Index-Tags (gilt nur für Podcast-Feeds)</source>
        <translation>The values of the Podcast Index tags (applies to podcast feeds only)</translation>
    </message>
    <message>
        <source>Feed-Dateien (*.xml *.rss *.atom *.rdf)</source>
        <translation>Feed files (*.xml *.rss *.atom *.rdf)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Neuen Einträgen sofort eine GUID geben</source>
        <translation>Give new entries a GUID at once</translation>
    </message>
    <message>
        <source>Eine eindeutige Kennung (UUID, kein Link), an der Podcast-Verzeichnisse eine Folge dauerhaft erkennen</source>
        <translation>A unique identifier (a UUID, not a link) by which podcast directories recognise an episode for good</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Verzeichnisse und Benachrichtigungen</source>
        <translation>Directories and notifications</translation>
    </message>
    <message>
        <source>Podcast Index (Benachrichtigung):</source>
        <translation>Podcast Index (notification):</translation>
    </message>
    <message>
        <source>Wird nach dem Veröffentlichen mit „?url=“ und der Adresse des Feeds aufgerufen, wenn im Profil „Podcast Index benachrichtigen“ gewählt ist</source>
        <translation>Called after publishing with “?url=” and the feed’s address when the profile has “Notify Podcast Index” chosen</translation>
    </message>
    <message>
        <source>Apple Podcasts Connect:</source>
        <translation>Apple Podcasts Connect:</translation>
    </message>
    <message>
        <source>Anmeldeseite, die „Feed veröffentlichen“ im Browser öffnet</source>
        <translation>Submission page that “Publish Feed” opens in the browser</translation>
    </message>
    <message>
        <source>Spotify for Creators:</source>
        <translation>Spotify for Creators:</translation>
    </message>
    <message>
        <source>Podcast Index (Anmeldung):</source>
        <translation>Podcast Index (submission):</translation>
    </message>
    <message>
        <source>Vorgegebene Adressen</source>
        <translation>Built-in addresses</translation>
    </message>
    <message>
        <source>Setzt die vier Adressen auf die im Programm eingebauten zurück</source>
        <translation>Sets the four addresses back to the ones built into the program</translation>
    </message>
    <message>
        <source>Die Adresse für „%1“ muss eine Web-Adresse mit http:// oder https:// sein.</source>
        <translation>The address for “%1” must be a web address with http:// or https://.</translation>
    </message>
    <message>
        <source>Vor dem Veröffentlichen zeigen, was sich für Hörer ändert:</source>
        <translation>Before publishing, show what changes for listeners:</translation>
    </message>
    <message>
        <source>Riskant sind Änderungen, nach denen Apps Folgen erneut laden oder die Sendung verlieren: neue GUIDs, entfernte Folgen, neue Adressen</source>
        <translation>Risky are changes after which apps download episodes again or lose the show: new GUIDs, removed episodes, new addresses</translation>
    </message>
    <message>
        <source>Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Nur bei riskanten Änderungen</source>
        <translation>Only for risky changes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Proxy verlangt Benutzername und Passwort (Basic-Authentifizierung)</source>
        <translation>Proxy requires user name and password (basic authentication)</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
</context>
<context>
    <name>TfrmStartpage</name>
    <message>
        <source>Iam/Welcome.html</source>
        <extracomment>The welcome page beside the program; a language module names its own copy of the page.</extracomment>
        <translation>Iam/Welcome_en.html</translation>
    </message>
</context>
<context>
    <name>TranscriptDialog</name>
    <message>
        <source>Transkript anhängen</source>
        <translation>Attach Transcript</translation>
    </message>
    <message>
        <source>&amp;Datei:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Die Transkriptdatei (WebVTT oder SRT); sie wird neben den Feed kopiert</source>
        <translation>The transcript file (WebVTT or SRT); it is copied beside the feed</translation>
    </message>
    <message>
        <source>&amp;Wählen …</source>
        <translation>&amp;Choose …</translation>
    </message>
    <message>
        <source>&amp;Typ:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Das Format der Abschrift, aus dem Inhalt der Datei erkannt</source>
        <translation>The transcript&apos;s format, told from the file&apos;s content</translation>
    </message>
    <message>
        <source>&amp;Sprache:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Die Sprache der Abschrift als Sprachkürzel, z.B. de oder en-US; leer, wenn sie die des Feeds ist</source>
        <translation>The transcript&apos;s language as a language tag, e.g. en or de-DE; empty when it is the feed&apos;s</translation>
    </message>
    <message>
        <source>&amp;Adresse:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>Unter dieser Adresse finden Podcast-Apps die Abschrift, wenn sie hochgeladen ist</source>
        <translation>Podcast apps find the transcript at this address once it is uploaded</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Transkriptdatei wählen</source>
        <translation>Choose Transcript File</translation>
    </message>
    <message>
        <source>Transkripte (*.vtt *.srt *.json *.html *.txt);;Alle Dateien (*)</source>
        <translation>Transcripts (*.vtt *.srt *.json *.html *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Sprachkürzel. Bitte z.B. de oder en-US angeben, oder das Feld leer lassen.</source>
        <translation>&quot;%1&quot; is not a language tag. Please give e.g. en or de-DE, or leave the field empty.</translation>
    </message>
    <message>
        <source>Bitte den Typ der Abschrift angeben, z.B. text/vtt.</source>
        <translation>Please give the transcript&apos;s type, e.g. text/vtt.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es nicht.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zuerst den Feed: Die Abschrift wird neben ihm abgelegt.</source>
        <translation>Please save the feed first: the transcript is put beside it.</translation>
    </message>
    <message>
        <source>Neben dem Feed gibt es schon eine Datei &quot;%1&quot;. Ersetzen?</source>
        <translation>There already is a file &quot;%1&quot; beside the feed. Replace it?</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>TransferJob</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übertragung</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Cancelling …</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Die Serveradresse ist ungültig: %1</source>
        <translation>The server address is invalid: %1</translation>
    </message>
    <message>
        <source>Der Server %1 ist nicht erreichbar.</source>
        <translation>The server %1 cannot be reached.</translation>
    </message>
    <message>
        <source>Der Server %1 hat die Anmeldung als &quot;%2&quot; abgelehnt: Benutzername, Kennwort oder Schlüssel stimmen nicht.</source>
        <translation>The server %1 refused the login as &quot;%2&quot;: user name, password or key are wrong.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%2&quot; existiert auf dem Server %1 nicht.</source>
        <translation>The folder &quot;%2&quot; does not exist on the server %1.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%2&quot; existiert auf dem Server %1 nicht.</source>
        <translation>The file &quot;%2&quot; does not exist on the server %1.</translation>
    </message>
    <message>
        <source>Der Server %1 verweigert den Zugriff auf &quot;%2&quot;.</source>
        <translation>The server %1 denies access to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Auf dem Server %1 ist kein Speicherplatz mehr frei.</source>
        <translation>The server %1 has no free space left.</translation>
    </message>
    <message>
        <source>Der Server %1 antwortet nicht (Zeitüberschreitung).</source>
        <translation>The server %1 does not answer (time-out).</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message>
        <source>Der Schlüssel des Servers %1 ist unbekannt (%3, Fingerabdruck %2).</source>
        <translation>The key of the server %1 is unknown (%3, fingerprint %2).</translation>
    </message>
    <message>
        <source>Der Schlüssel des Servers %1 hat sich geändert (jetzt %3, Fingerabdruck %2). Die Verbindung wurde abgelehnt: Jemand könnte sich als dieser Server ausgeben.</source>
        <translation>The key of the server %1 has changed (now %3, fingerprint %2). The connection was refused: someone could be posing as this server.</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %3 (Fingerabdruck %2).</source>
        <translation>The certificate of the server %1 is not trusted: %3 (fingerprint %2).</translation>
    </message>
    <message>
        <source>Der Server %1 bietet keine verschlüsselte Verbindung (TLS) an.</source>
        <translation>The server %1 offers no encrypted connection (TLS).</translation>
    </message>
    <message>
        <source>Die Schlüsseldatei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The key file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%2&quot; auf dem Server %1 ist größer als %3 Bytes.</source>
        <translation>The file &quot;%2&quot; on the server %1 is larger than %3 bytes.</translation>
    </message>
    <message>
        <source>es ist selbst signiert</source>
        <translation>it is self-signed</translation>
    </message>
    <message>
        <source>es ist von einer unbekannten Stelle ausgestellt</source>
        <translation>it was issued by an unknown authority</translation>
    </message>
    <message>
        <source>es ist abgelaufen</source>
        <translation>it has expired</translation>
    </message>
    <message>
        <source>es ist noch nicht gültig</source>
        <translation>it is not valid yet</translation>
    </message>
    <message>
        <source>es ist für einen anderen Servernamen ausgestellt</source>
        <translation>it was issued for another server name</translation>
    </message>
    <message>
        <source>es ist ungültig</source>
        <translation>it is invalid</translation>
    </message>
    <message>
        <source>Der Server %1 hat das Umbenennen von &quot;%2&quot; in &quot;%3&quot; abgelehnt.</source>
        <translation>The server %1 refused to rename &quot;%2&quot; to &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Auf dem Server %1 ist &quot;%2&quot; ein Ordner; eine Datei kann ihn nicht ersetzen.</source>
        <translation>On the server %1, &quot;%2&quot; is a folder; a file cannot replace it.</translation>
    </message>
    <message>
        <source>Der Server %1 hat das Schreiben von &quot;%2&quot; abgebrochen. Meist ist dort kein Speicherplatz mehr frei oder das Kontingent erschöpft.
Einzelheiten: %3</source>
        <translation>The server %1 stopped writing &quot;%2&quot;. Usually its disk is full or the quota is used up.
Details: %3</translation>
    </message>
    <message>
        <source>Die Übertragung mit dem Server %1 ist fehlgeschlagen.
Einzelheiten: %2</source>
        <translation>The transfer with the server %1 failed.
Details: %2</translation>
    </message>
    <message>
        <source>Auf dem Server ist &quot;%1&quot; unverändert.</source>
        <translation>On the server, &quot;%1&quot; is unchanged.</translation>
    </message>
    <message>
        <source>Auf dem Server ist &quot;%1&quot; schon die neue Fassung.</source>
        <translation>On the server, &quot;%1&quot; is already the new version.</translation>
    </message>
    <message>
        <source>Auf dem Server ist &quot;%1&quot; schon die neue Fassung; die bisherige liegt daneben als &quot;%2&quot;.</source>
        <translation>On the server, &quot;%1&quot; is already the new version; the previous one lies beside it as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Auf dem Server fehlt &quot;%1&quot;; die bisherige Fassung liegt daneben als &quot;%2&quot;.</source>
        <translation>On the server, &quot;%1&quot; is missing; the previous version lies beside it as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Web-Adresse (http:// oder https://).</source>
        <translation>&quot;%1&quot; is not a valid web address (http:// or https://).</translation>
    </message>
    <message>
        <source>Der Server %1 wurde nicht gefunden. Stimmt die Adresse?</source>
        <translation>The server %1 was not found. Is the address right?</translation>
    </message>
    <message>
        <source>Der Server %1 hat die Verbindung abgelehnt.</source>
        <translation>The server %1 refused the connection.</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %2</source>
        <translation>The certificate of the server %1 is not trusted: %2</translation>
    </message>
    <message>
        <source>Unter der Adresse %1 gibt es nichts (HTTP-Status %2). Stimmt die Adresse?</source>
        <translation>There is nothing at the address %1 (HTTP status %2). Is the address right?</translation>
    </message>
    <message>
        <source>Der Server antwortet auf %1 mit dem HTTP-Status %2.</source>
        <translation>The server answers %1 with HTTP status %2.</translation>
    </message>
    <message>
        <source>Die Adresse %1 leitet zu oft weiter.</source>
        <translation>The address %1 redirects too often.</translation>
    </message>
    <message>
        <source>Die Datei unter %1 ist größer als %2 MB und wird nicht gelesen.</source>
        <translation>The file at %1 is larger than %2 MB and is not read.</translation>
    </message>
    <message>
        <source>Das Lesen wurde abgebrochen.</source>
        <translation>Reading was cancelled.</translation>
    </message>
    <message>
        <source>Die Adresse %1 kann nicht gelesen werden: %2</source>
        <translation>The address %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>UploadAssistant</name>
    <message>
        <source>Upload-Assistent</source>
        <translation>Upload Assistant</translation>
    </message>
    <message>
        <source>&amp;Mediendatei:</source>
        <translation>&amp;Media file:</translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Ordner-Adresse:</source>
        <translation>&amp;Folder address:</translation>
    </message>
    <message>
        <source>Adresse des Ordners auf dem Server, in den die Datei hochgeladen wird, z.B. https://www.example.com/podcast/</source>
        <translation>Address of the folder on the server the file is uploaded to, e.g. https://www.example.com/podcast/</translation>
    </message>
    <message>
        <source>https://www.example.com/podcast/</source>
        <translation>https://www.example.com/podcast/</translation>
    </message>
    <message>
        <source>Wird übernommen</source>
        <translation>Will be applied</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Mediendatei wählen</source>
        <translation>Choose Media File</translation>
    </message>
    <message>
        <source>Audio- und Videodateien (*.mp3 *.m4a *.m4b *.aac *.ogg *.oga *.opus *.flac *.wav *.mp4 *.m4v *.mov);;Alle Dateien (*)</source>
        <translation>Audio and video files (*.mp3 *.m4a *.m4b *.aac *.ogg *.oga *.opus *.flac *.wav *.mp4 *.m4v *.mov);;All files (*)</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>unbekannt (die Datei nennt keine Spieldauer)</source>
        <translation>unknown (the file states no playing time)</translation>
    </message>
    <message>
        <source>(keine Ordner-Adresse angegeben: die URL bleibt unverändert)</source>
        <translation>(no folder address given: the URL stays unchanged)</translation>
    </message>
    <message>
        <source>&amp;Profil:</source>
        <translation>&amp;Profile:</translation>
    </message>
    <message>
        <source>Server, auf den die Datei hochgeladen wird: in den Ordner für Mediendateien des Profils</source>
        <translation>Server the file is uploaded to: into the profile&apos;s folder for media files</translation>
    </message>
    <message>
        <source>&amp;Hochladen</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <source>Legen Sie zuerst unter Extras &gt; Einstellungen &gt; Verbindungen ein FTP-Profil an.</source>
        <translation>First create an FTP profile under Tools &gt; Settings &gt; Connections.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird auf %2 hochgeladen …</source>
        <translation>Uploading &quot;%1&quot; to %2 …</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist auf %2 hochgeladen.</source>
        <translation>&quot;%1&quot; has been uploaded to %2.</translation>
    </message>
    <message>
        <source>Pfad der Datei eingeben oder „Durchsuchen...“</source>
        <translation>Enter the file&apos;s path or use “Browse...”</translation>
    </message>
    <message>
        <source>(noch keine Mediendatei gewählt)</source>
        <translation>(no media file chosen yet)</translation>
    </message>
    <message>
        <source>Das Hochladen wurde abgebrochen: &quot;%1&quot; ist nicht auf %2.</source>
        <translation>The upload was cancelled: &quot;%1&quot; is not on %2.</translation>
    </message>
    <message>
        <source>Das Hochladen ist fehlgeschlagen: &quot;%1&quot; ist nicht auf %2.</source>
        <translation>The upload failed: &quot;%1&quot; is not on %2.</translation>
    </message>
    <message>
        <source>Wählen Sie die Mediendatei, die Sie hochladen und auf die der Anhang verweisen soll. Der Assistent liest Dateigröße, MIME-Typ und Länge aus der Datei und setzt die URL aus der Ordner-Adresse und dem Dateinamen zusammen.</source>
        <translation>Choose the media file to upload and the enclosure to point to. The assistant reads file size, MIME type and length from the file and puts the URL together from the folder address and the file name.</translation>
    </message>
    <message>
        <source>MIME-Typ:</source>
        <translation>MIME type:</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden: </source>
        <translation>The folder &quot;%1&quot; cannot be created: </translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; gehört nicht Ihnen oder ist kein Ordner.</source>
        <translation>The folder &quot;%1&quot; is not yours or is not a folder.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht geschützt werden: </source>
        <translation>The folder &quot;%1&quot; cannot be protected: </translation>
    </message>
</context>
<context>
    <name>XmlPreviewLexer</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>CDATA-Abschnitt</source>
        <translation>CDATA section</translation>
    </message>
    <message>
        <source>Attributname</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Attributwert</source>
        <translation>Attribute value</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Entität</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Spitze Klammer im Tag</source>
        <translation>Angle bracket in tag</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Equals sign</translation>
    </message>
    <message>
        <source>Anführungszeichen</source>
        <translation>Quotation mark</translation>
    </message>
</context>
<context>
    <name>XmlReadStop</name>
    <message>
        <source>das End-Tag „%3“ passt nicht zum Start-Tag „%1“ aus Zeile %2</source>
        <translation>the end tag “%3” does not match the start tag “%1” from line %2</translation>
    </message>
    <message>
        <source>das End-Tag „%3“ passt nicht zum Start-Tag „%1“</source>
        <translation>the end tag “%3” does not match the start tag “%1”</translation>
    </message>
    <message>
        <source>die Datei endet, bevor das Element „%1“ aus Zeile %2 geschlossen ist</source>
        <translation>the file ends before the element “%1” from line %2 is closed</translation>
    </message>
    <message>
        <source>die Datei endet, bevor das Element „%1“ geschlossen ist</source>
        <translation>the file ends before the element “%1” is closed</translation>
    </message>
    <message>
        <source>das Start-Tag „%1“ aus Zeile %2 ist nicht mit „&gt;“ geschlossen</source>
        <translation>the start tag “%1” from line %2 is not closed with “&gt;”</translation>
    </message>
    <message>
        <source>das Start-Tag „%1“ ist nicht mit „&gt;“ geschlossen</source>
        <translation>the start tag “%1” is not closed with “&gt;”</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>das Entity „&amp;%1;“ ist nicht definiert (HTML-Namen wie „&amp;nbsp;“ kennt XML nicht)</source>
        <translation>the entity “&amp;%1;” is not defined (XML does not know HTML names such as “&amp;nbsp;”)</translation>
    </message>
    <message>
        <source>ein Tag ist nicht mit „&gt;“ geschlossen</source>
        <translation>a tag is not closed with “&gt;”</translation>
    </message>
    <message>
        <source>nach dem Ende des Dokuments steht noch etwas</source>
        <translation>something follows the end of the document</translation>
    </message>
    <message>
        <source>die Bytes %1 sind kein UTF-8: die Datei ist anders kodiert, als sie angibt</source>
        <translation>the bytes %1 are not UTF-8: the file is encoded differently from what it states</translation>
    </message>
    <message>
        <source>das Zeichen mit dem Code %1 darf in XML nicht vorkommen</source>
        <translation>the character with the code %1 may not occur in XML</translation>
    </message>
    <message>
        <source>ein Zeichenverweis („&amp;#…;“) nennt kein gültiges Zeichen</source>
        <translation>a character reference (“&amp;#…;”) names no valid character</translation>
    </message>
    <message>
        <source>ein „&amp;“ ohne Namen dahinter: im Text muss es „&amp;amp;“ heißen</source>
        <translation>an “&amp;” without a name after it: in text it must be written “&amp;amp;”</translation>
    </message>
    <message>
        <source>ein „&lt;“ ohne Elementnamen dahinter: im Text muss es „&amp;lt;“ heißen</source>
        <translation>a “&lt;” without an element name after it: in text it must be written “&amp;lt;”</translation>
    </message>
    <message>
        <source>nach einem „&amp;“ fehlt das „;“: im Text muss ein „&amp;“ als „&amp;amp;“ stehen</source>
        <translation>an “&amp;” lacks its “;”: in text an “&amp;” must be written “&amp;amp;”</translation>
    </message>
    <message>
        <source>ein „&lt;“ im Wert eines Attributs: dort muss es „&amp;lt;“ heißen</source>
        <translation>a “&lt;” in an attribute value: there it must be written “&amp;lt;”</translation>
    </message>
    <message>
        <source>das Attribut „%1“ steht zweimal im selben Tag</source>
        <translation>the attribute “%1” appears twice in the same tag</translation>
    </message>
    <message>
        <source>das Attribut „%1“ hat keinen Wert</source>
        <translation>the attribute “%1” has no value</translation>
    </message>
    <message>
        <source>der Wert eines Attributs steht nicht in Anführungszeichen</source>
        <translation>an attribute value is not in quotes</translation>
    </message>
    <message>
        <source>„]]&gt;“ darf so nicht im Text stehen</source>
        <translation>“]]&gt;” may not stand in text like this</translation>
    </message>
    <message>
        <source>eine XML-Deklaration steht nicht am Anfang der Datei</source>
        <translation>an XML declaration is not at the start of the file</translation>
    </message>
    <message>
        <source>„--“ in einem Kommentar</source>
        <translation>“--” inside a comment</translation>
    </message>
    <message>
        <source>ein Kommentar ist nicht geschlossen</source>
        <translation>a comment is not closed</translation>
    </message>
    <message>
        <source>ein CDATA-Abschnitt ist nicht geschlossen</source>
        <translation>a CDATA section is not closed</translation>
    </message>
    <message>
        <source>ein Start-Tag hat mehr als %1 Attribute</source>
        <translation>a start tag has more than %1 attributes</translation>
    </message>
    <message>
        <source>die Datei ist kein wohlgeformtes XML</source>
        <translation>the file is not well-formed XML</translation>
    </message>
    <message>
        <source>die Datei nennt die unbekannte Kodierung „%1“</source>
        <translation>the file names the unknown encoding “%1”</translation>
    </message>
    <message>
        <source>das Entity „&amp;%1;“ der Datei wächst beim Einsetzen über %2 Bytes hinaus</source>
        <translation>the file’s entity “&amp;%1;” grows beyond %2 bytes when expanded</translation>
    </message>
</context>
<context>
    <name>XmlRepair</name>
    <message>
        <source>ein „&amp;“, das keinen Verweis beginnt</source>
        <translation>an “&amp;” that starts no reference</translation>
    </message>
    <message>
        <source>ein HTML-Entity, das XML nicht kennt</source>
        <translation>an HTML entity that XML does not know</translation>
    </message>
    <message>
        <source>ein Zeichen, das XML verbietet</source>
        <translation>a character XML forbids</translation>
    </message>
    <message>
        <source>ein „&lt;“, das kein Tag beginnt</source>
        <translation>a “&lt;” that starts no tag</translation>
    </message>
    <message>
        <source>„]]&gt;“ im Text</source>
        <translation>“]]&gt;” in text</translation>
    </message>
    <message>
        <source>ein vertipptes End-Tag</source>
        <translation>a mistyped end tag</translation>
    </message>
    <message>
        <source>fehlende End-Tags</source>
        <translation>missing end tags</translation>
    </message>
    <message>
        <source>die Datei endet vor ihren End-Tags</source>
        <translation>the file ends before its end tags</translation>
    </message>
    <message>
        <source>ein Entity aus der DTD der Datei</source>
        <translation>an entity from the file’s DTD</translation>
    </message>
    <message>
        <source>die Datei nennt keine Kodierung und ist kein UTF-8</source>
        <translation>the file names no encoding and is not UTF-8</translation>
    </message>
    <message>
        <source>(entfernt)</source>
        <translation>(removed)</translation>
    </message>
    <message>
        <source>(Dateiende)</source>
        <translation>(end of file)</translation>
    </message>
    <message>
        <source>(keine Angabe)</source>
        <translation>(none given)</translation>
    </message>
</context>
<context>
    <name>frmStartpage</name>
    <message>
        <source>Startseite</source>
        <translation>Start Page</translation>
    </message>
    <message>
        <source>Willkommensseite</source>
        <translation>Welcome page</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Browser</name>
    <message>
        <source>Fehler Nr. %1 beim Aufruf von &quot;%2&quot; über den externen Browser.</source>
        <translation>Error no. %1 while opening &quot;%2&quot; in the external browser.</translation>
    </message>
    <message>
        <source>Fehler Nr. %1 beim Aufruf (via Shell) von &quot;%2&quot; über den externen Browser.</source>
        <translation>Error no. %1 while opening &quot;%2&quot; in the external browser (via the desktop shell).</translation>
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
        <source>Um den Feed in einer Webseite einzubinden, müssen Sie den folgenden Tag in den HEAD-Bereich Ihrer HTML-Datei einfügen:

%1

Hinweis: Wenn sich die XML-Datei nicht im gleichen Verzeichnis wie Ihre HTML-Datei befindet, müssen Sie die URL entsprechend anpassen!

Soll der Code jetzt in die Zwischenablage zu weiteren Verwendung kopiert werden?</source>
        <translation>To embed the feed in a web page, insert the following tag into the HEAD section of your HTML file:

%1

Note: If the XML file is not in the same folder as your HTML file, you must adjust the URL accordingly!

Copy the code to the clipboard now for further use?</translation>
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
    <name>FileProgress</name>
    <message>
        <source>%1: %2 MB</source>
        <translation>%1: %2 MB</translation>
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
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Einstellungen konnten nicht in &quot;%1&quot; geschrieben werden.</source>
        <translation>The settings could not be written to &quot;%1&quot;.</translation>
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
    <name>TColorBox</name>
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
    <name>TEntryListModel</name>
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
    <name>TfrmAbout</name>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later)</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <source>Aus Excel-Datei (XML-Format) importieren</source>
        <translation>Import from an Excel file (XML format)</translation>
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
        <source>Logo:</source>
        <translation>Logo:</translation>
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
        <source>Möchten Sie die makierte(n) Nachricht(en) wirklich löschen?</source>
        <translation>Do you really want to delete the selected entry(s)?</translation>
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
</context>
<context>
    <name>TfrmHyperlink</name>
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
        <source>&amp;MIME-Type:</source>
        <translation>&amp;MIME type:</translation>
    </message>
    <message>
        <source>Größe, MIME-Type und Länge aus der Mediendatei übernehmen</source>
        <translation>Take the size, MIME type and length from the media file</translation>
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
        <source>Online-Feed-Validierung</source>
        <translation>Online Feed Validation</translation>
    </message>
    <message>
        <source>Ihren Feed mithilfe des W3C Feed-Validators überprüfen</source>
        <translation>Check your feed with the W3C Feed Validator</translation>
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
        <source>Über...</source>
        <translation>About...</translation>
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
        <source>Lese %1</source>
        <translation>Reading %1</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Saving %1</translation>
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
        <source>Basic Authentication erforderlich</source>
        <translation>Basic authentication required</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anwendungen (*)</source>
        <translation>Applications (*)</translation>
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
    <name>TfrmUploadAssistant</name>
    <message>
        <source>Upload-Assistent</source>
        <translation>Upload Assistant</translation>
    </message>
    <message>
        <source>Wählen Sie die Mediendatei, die Sie hochladen und auf die der Anhang verweisen soll. Der Assistent liest Dateigröße, MIME-Type und Länge aus der Datei und setzt die URL aus der Ordner-Adresse und dem Dateinamen zusammen.</source>
        <translation>Choose the media file that you will upload and that the enclosure should point to. The assistant reads the file size, MIME type and length from the file and builds the URL from the folder address and the file name.</translation>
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
        <source>MIME-Type:</source>
        <translation>MIME type:</translation>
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
        <source>Pfad der Datei eingeben oder „Durchsuchen...“</source>
        <translation>Enter the file&apos;s path or use “Browse...”</translation>
    </message>
    <message>
        <source>(noch keine Mediendatei gewählt)</source>
        <translation>(no media file chosen yet)</translation>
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

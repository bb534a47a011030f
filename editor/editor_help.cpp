// The help panel texts of the document window's fields by the help keys of the field table,
// shown while a field's control has the focus.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/field_binder.h"
#include "base/record_table.h"
#include "model/feed_fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>

namespace {

// Looks up the help text for a key and returns it in the interface language, or an empty string if
// the key is unknown. Callers pass two kinds of key: the help key that a row of the field table
// names, and the object name of a control. Renaming either without its entry here makes the help
// vanish without an error.
QString helpTextFor(const QString &key)
{
    // Built once, on the first call. It holds the untranslated literals, not QStrings:
    // QT_TRANSLATE_NOOP only marks them for the translation tools and yields the literal itself,
    // so each lookup translates anew and follows a change of language. The pointers stay good
    // because string literals live as long as the program. The context here and in the translate
    // call below must be the same, or no translation is found.
    static const QHash<QString, const char *> texts = {
        {QStringLiteral("Title"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier einen aussagekräftigen Namen für Ihren Feed ein. "
                           "Beispiel: \"Neuigkeiten aus dem Tierpark Birkenau\".")},
        {QStringLiteral("Link"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Geben Sie bitte die Adresse Ihrer Website an, auf der auch der Feed "
             "veröffentlicht werden soll. Geben Sie NICHT die Adresse des Feeds ein!")},
        {QStringLiteral("Description"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Beschreiben Sie mit wenigen Worten, worüber Ihr Feed handelt.")},
        {QStringLiteral("Language"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Bitte geben Sie die Sprache an, in der Ihre Einträge verfasst werden. "
                           "Beispiel: \"de-de\" für Deutsch (Deutschland)")},
        {QStringLiteral("Category"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Damit Feed-Reader Ihren Feed einer oder mehreren Kategorien zuordnen "
             "kann, sollten Sie eine oder mehrere Kategorien angeben. Z.B.: \"Business\"")},
        {QStringLiteral("Copyright"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "In diesem Feld können Sie urheberrechtliche Informationen angeben. "
                           "Beispiel: \"Copyright 2024 Muster Medien GmbH\"")},
        {QStringLiteral("pubDate"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier das Veröffentlichungsdatum Ihres Feeds an.")},
        {QStringLiteral("StyleSheet"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Falls Sie ein Stylesheet verwenden, geben Sie hier die URL zum "
                           "Stylesheet an.")},
        {QStringLiteral("ImageURL"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie bitte die komplette URL zu Ihrem Logo an. z.B.: "
                           "https://www.example.com/bilder/logo.png")},
        {QStringLiteral("ImageTitle"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier eine kurze Beschreibung des Logos an, falls das Logo "
                           "nicht angezeigt werden kann")},
        {QStringLiteral("ImageDescription"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Sofern der Feed als HTML angezeigt wird, würde dieser Text um das Bild "
                           "herum angezeigt werden")},
        {QStringLiteral("ImageWidth"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Breite des Bildes in Pixel. z.B.: 144. Sollten Sie nicht wissen, "
                           "wie breit Ihr Bild ist, nutzen Sie die Funktion \"Größe auslesen\"")},
        {QStringLiteral("ImageHeight"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Höhe des Bildes in Pixel. z.B.: 200. Sollten Sie nicht wissen, "
                           "wie hoch Ihr Bild ist, nutzen Sie die Funktion \"Größe auslesen\"")},
        {QStringLiteral("SkipDays"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Wenn Sie nicht möchten, dass Ihr Feed an bestimmten Tagen abgerufen "
             "werden kann, dann geben Sie hier bitte die entsprechenden Wochentage an")},
        {QStringLiteral("SkipHours"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Wenn Sie nicht möchten, dass Ihr Feed zu bestimmten Uhrzeiten "
                           "abgerufen werden kann, dann geben Sie hier bitte die entsprechenden "
                           "Uhrzeiten an")},
        {QStringLiteral("webMaster"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Email-Adresse des Webmasters ermöglicht Ihren Lesern Kontakt mit "
                           "diesem aufzunehmen. Beispiel: \"webmaster@example.com (Erika "
                           "Mustermann)\"")},
        {QStringLiteral("managingEditor"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Damit Ihre Leser Kontakt mit der Redaktion aufnehmen können, sollten "
                           "Sie hier eine dafür bestimmte Email-Adresse angeben")},
        {QStringLiteral("PodcastAuthor"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Bitte geben Sie hier den Autor des Podcasts ein")},
        {QStringLiteral("PodcastSubtitle"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Ein kurzer Untertitel für Ihren Podcast")},
        {QStringLiteral("PodcastSummary"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Hier können Sie eine kurze Beschreibung Ihres Podcast angeben")},
        {QStringLiteral("PodcastKeywords"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier Suchwörter für iTunes an, damit man Einträge in "
                           "abonierten Podcasts leichter finden kann")},
        {QStringLiteral("PodcastCategory"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier bitte eine Kategorie an, die thematisch zu Ihrem "
                           "Podcast passt")},
        {QStringLiteral("FeedURL"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier die Adresse an, unter der dieser Feed selbst im "
                           "Internet steht. z.B.: https://www.example.com/podcast.xml. "
                           "Feed-Reader und Podcast-Verzeichnisse erkennen den Feed daran")},
        {QStringLiteral("PodcastSubCategory"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier bitte eine Unterkategorie an, die zur gewählten "
                           "Kategorie gehört. Nicht jede Kategorie hat Unterkategorien")},
        {QStringLiteral("PodcastOwnerName"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Geben Sie hier den Namen der Person oder Firma an, der der Podcast "
                           "gehört. Die Verzeichnisse zeigen ihn nicht öffentlich an")},
        {QStringLiteral("PodcastOwnerEmail"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Apple Podcasts und Spotify schicken an diese Email-Adresse die "
                           "Bestätigung, dass Ihnen der Podcast gehört. Beispiel: "
                           "\"podcast@example.com\"")},
        {QStringLiteral("PodcastTitle"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Falls Ihr Podcast bei Apple Podcasts einen anderen Titel tragen soll "
                           "als der Feed, geben Sie ihn hier an")},
        {QStringLiteral("PodcastType"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "\"Episodisch\": die Folgen stehen für sich, die neueste wird "
                           "zuerst gezeigt. \"Seriell\": die Folgen bauen aufeinander auf, die "
                           "erste wird zuerst gezeigt")},
        {QStringLiteral("PodcastImage"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Adresse des Covers, das Podcast-Verzeichnisse zum Podcast "
                           "zeigen: ein quadratisches Bild (JPEG oder PNG, RGB) von 1400 bis "
                           "3000 Pixel Kantenlänge. Das Logo des RSS-Feeds ist ein anderes Bild")},
        {QStringLiteral("PodcastNewFeedURL"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Nur wenn Ihr Podcast umzieht: Geben Sie hier die neue Adresse des "
                           "Feeds an, damit die Abonnenten ihn dort weiter erhalten")},
        {QStringLiteral("PodcastGUID"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Podcast-GUID kennzeichnet Ihren Podcast dauerhaft, auch nach "
                           "einem Umzug des Feeds. \"Aus Feed-Adresse berechnen\" ermittelt sie "
                           "aus der Feed-Adresse; eine veröffentlichte GUID sollte sich nie "
                           "ändern")},
        {QStringLiteral("PodcastComplete"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Setzen Sie diesen Haken, wenn keine weiteren Folgen mehr erscheinen "
                           "werden")},
        {QStringLiteral("PodcastLocked"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Setzen Sie diesen Haken, damit kein anderer Anbieter den Podcast "
                           "ohne Ihre Bestätigung übernehmen kann")},
        {QStringLiteral("PodcastLockedOwner"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "An diese Email-Adresse schickt ein Anbieter die Bestätigung, wenn "
                           "der Podcast zu ihm umziehen soll")},
        {QStringLiteral("tblPodcastPersons"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Personen, die am Podcast mitwirken, mit Rolle und Gruppe aus der "
                           "Liste des Podcast Index (z.B. Rolle \"host\" oder \"guest\", Gruppe "
                           "\"cast\"), der Adresse eines Bildes und einem Link auf ihre Seite. "
                           "Ohne Angabe gilt die Rolle \"host\" in der Gruppe \"cast\"")},
        {QStringLiteral("editPodcastLocationName"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Der Ort, an dem der Podcast spielt oder von dem er "
                                         "handelt, in Worten. Beispiel: \"Hamburger Hafen\"")},
        {QStringLiteral("editPodcastLocationGeo"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Die Lage des Ortes als geo-URI: Breite, Länge mit Punkt "
                                         "als Dezimalzeichen. Beispiel: \"geo:53.5446,9.9665\"")},
        {QStringLiteral("editPodcastLocationOsm"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Der Ort in OpenStreetMap: N (Knoten), W (Weg) oder R (Relation), "
                           "gefolgt von der Nummer. Beispiel: \"R62782\"")},
        {QStringLiteral("editPodcastLocationCountry"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Das Land des Ortes als Kürzel aus zwei Buchstaben (ISO 3166-1). Beispiel: \"DE\"")},
        {QStringLiteral("cbPodcastLocationRel"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Wofür der Ort steht: \"subject\", wenn der Podcast von "
                                         "dem Ort handelt, \"creator\", wenn er dort entsteht")},
        {QStringLiteral("tblPodcastTrailers"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Trailer des Podcasts mit Titel, Adresse der Mediendatei, Datum (z.B. \"Thu, 01 Apr "
             "2021 08:00:00 EST\"), Größe in Bytes, MIME-Typ und der Staffel, zu der er gehört")},
        {QStringLiteral("editPodcastLicenseName"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Die Lizenz der Inhalte als SPDX-Kürzel oder Name. Beispiel: \"CC-BY-4.0\"")},
        {QStringLiteral("editPodcastLicenseURL"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Die Adresse des Lizenztextes; nötig, wenn die Lizenz kein SPDX-Kürzel ist")},
        {QStringLiteral("cbPodcastMedium"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Was der Feed enthält: \"podcast\", \"music\", \"video\", \"film\", \"audiobook\", "
             "\"newsletter\", \"blog\" … Ohne Angabe gilt \"podcast\"")},
        {QStringLiteral("tblPodcastFundings"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Seiten, auf denen Hörer den Podcast unterstützen können, mit einem kurzen Text zum "
             "Link. Beispiel: \"https://www.example.com/unterstuetzen\", \"Unterstützen Sie den "
             "Podcast\"")},
        {QStringLiteral("cbPodcastValueType"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Wie Apps Ihren Hörern das Senden von Beträgen anbieten "
                                         "(Value for Value), meist \"lightning\"")},
        {QStringLiteral("cbPodcastValueMethod"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Das Verfahren der Zahlung, für \"lightning\" meist \"keysend\"")},
        {QStringLiteral("editPodcastValueSuggested"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Ein vorgeschlagener Betrag je Minute Hören, mit Punkt "
                                         "als Dezimalzeichen. Beispiel: \"0.00000005000\"")},
        {QStringLiteral("tblPodcastValueRecipients"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Die Empfänger der Beträge mit Typ (\"node\" oder \"lnaddress\"), Adresse und ihrem "
             "Anteil. Der Anteil ist eine ganze Zahl: Jeder Empfänger erhält seinen Teil an der "
             "Summe aller Anteile (190, 152 und 38 teilen wie 50, 40 und 10). Eine Gebühr wird "
             "mit ihrem Teil vor der Aufteilung abgezogen")},
        {QStringLiteral("editPodcastUpdateFrequencyText"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Wie oft neue Folgen erscheinen, in Worten. Beispiel: \"Jeden zweiten Montag\"")},
        {QStringLiteral("editPodcastUpdateFrequencyDtStart"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Ab wann die Erscheinungsweise gilt, als Datum nach ISO "
                                         "8601. Beispiel: \"2024-01-08T06:00:00+01:00\"")},
        {QStringLiteral("editPodcastUpdateFrequencyRrule"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Die Erscheinungsweise als Regel nach RFC 5545. Beispiel: "
                                         "\"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO\"")},
        {QStringLiteral("chbPodcastUpdateFrequencyComplete"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Setzen Sie diesen Haken, wenn nach Plan keine weiteren Folgen mehr erscheinen")},
        {QStringLiteral("tblPodcastPodroll"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Podcasts, die Sie Ihren Hörern empfehlen, mit ihrer "
                                         "Podcast-GUID und der Adresse ihres Feeds")},
        {QStringLiteral("editPodcastPublisherFeedGuid"),
         QT_TRANSLATE_NOOP("TfrmEditor",
                           "Die Podcast-GUID des Feeds Ihres Herausgebers (Medium \"publisher\")")},
        {QStringLiteral("editPodcastPublisherFeedURL"),
         QT_TRANSLATE_NOOP("TfrmEditor", "Die Adresse des Feeds Ihres Herausgebers")},
        {QStringLiteral("tblPodcastTxts"),
         QT_TRANSLATE_NOOP(
             "TfrmEditor",
             "Freie Texte für andere Dienste, z.B. ein Bestätigungscode mit dem Zweck \"verify\"")},
    };
    const auto it = texts.constFind(key);
    // If no loaded translation has the text, translate returns the source, so the German wording
    // appears.
    return it == texts.constEnd() ? QString()
                                  : QCoreApplication::translate("TfrmEditor", it.value());
}

/// The field a focused widget belongs to: a combo box's line edit reports for the combo
/// box, a record table's view for the table.
QObject *fieldOf(QObject *widget)
{
    if (!widget)
        return nullptr;
    // An editable combo box holds an inner line edit as a child. Only an edit whose direct parent
    // is a combo box is mapped; a plain line edit falls through and stands for itself.
    if (auto *edit = qobject_cast<QLineEdit *>(widget);
        edit && qobject_cast<QComboBox *>(edit->parent()))
        return edit->parent();
    // Only the direct parent is tested, so a widget nested deeper in a record table is returned
    // unchanged.
    if (qobject_cast<RecordTable *>(widget->parent()))
        return widget->parent();
    return widget;
}

} // namespace

// Goes from a field name over its row in the field table to the row's help key and then to the
// text. The result is empty when the field has no row, the row has no help key or the key has no
// text; callers treat these three alike.
QString TfrmEditor::HelpTextOfField(const QString &field)
{
    const auto *row = castrel::FindChannelField(field.toStdString());
    return row && *row->help ? helpTextFor(QString::fromLatin1(row->help)) : QString();
}

// Makes this object the event filter of the controls that edit channel fields, so that eventFilter
// learns of their focus. The controls must exist and m_binder must be set and know its widgets by
// then, as both are searched here; a widget made or bound later gets no help from this pass.
// Installing the same filter on a widget again does not make it run twice, so two rows may share a
// control.
void TfrmEditor::installFieldHelp()
{
    // On each field's control and on the widgets of the same kind that edit the field with
    // it (the time picker of a date), not on a field's switches.
    for (const castrel::FeedField<castrel::TFeed> &row : castrel::ChannelFields()) {
        // A row without a help key is passed over, so its control gets no filter from this row. A
        // text in the table above is thus not enough for a new control: its row needs a help key
        // too.
        if (!*row.help)
            continue;
        auto *control = findChild<QWidget *>(QString::fromLatin1(row.control));
        if (!control)
            continue;
        QList<QWidget *> widgets = {control};
        // Comparing the meta objects asks for exactly the same class, not a derived one. If the
        // named control is a QDateTimeEdit, a second QDateTimeEdit bound to the field is added, a
        // QCheckBox is not.
        for (QWidget *part : m_binder->widgets())
            if (part != control && part->metaObject() == control->metaObject() &&
                m_binder->fieldOf(part) == QLatin1String(row.name))
                widgets << part;
        for (QWidget *w : widgets) {
            w->installEventFilter(this);
            // The inner line edit is an object of its own, and the filter on the combo box does
            // not see its events. lineEdit() is null for a combo box that is not editable, so
            // nothing more is installed there.
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
                combo->lineEdit()->installEventFilter(this);
        }
    }
}

// Gets the events of the field controls from installFieldHelp and of the two entry views from
// setupEntryPage. openCurrentEntryOnReturn is asked first; after that only focus changes matter,
// and they are just observed: the event goes on to its widget. Going from one field to another
// sends FocusOut and then FocusIn, so the panel is cleared before the new text comes.
bool TfrmEditor::eventFilter(QObject *watched, QEvent *event)
{
    // true ends the handling here: the watched widget does not get the event, so its own reaction
    // to it does not run as well.
    if (openCurrentEntryOnReturn(watched, event))
        return true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        QObject *field = fieldOf(watched);
        // The entry views show no help text of their own, so they clear the panel when they get
        // the focus. Their FocusOut needs nothing, because their FocusIn has already cleared it.
        if (field == m_ui->lvFeedItems || field == m_ui->lvFeedItemsList) {
            if (event->type() == QEvent::FocusIn)
                HideHelpText();
        } else if (event->type() == QEvent::FocusIn) {
            const QString text = helpTextForField(watched);
            // An empty text would reach the panel as a request to clear it, the same signal
            // HideHelpText sends; a field without help therefore sends nothing.
            if (!text.isEmpty())
                ShowHelpText(text);
        } else {
            // Reached on FocusOut of a field control, also when the whole window loses the focus
            // to another one; the text then returns with the next FocusIn.
            HideHelpText();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Finds the text for a focused widget in three steps: reduce an inner widget to its control, find
// the field of that control through the binder or else the field table, and take the field's text
// or else the one stored under the control's object name. An empty result means there is no help.
QString TfrmEditor::helpTextForField(QObject *widget) const
{
    // A cell editor of a record table stands for its table, whose object name is the key.
    if (widget && qobject_cast<RecordTable *>(widget->parent()))
        widget = widget->parent();
    // The object name that serves as a key is the combo box's, such as "cbPodcastMedium", not that
    // of the line edit inside, so the search has to go on with the combo box.
    if (auto *edit = qobject_cast<QLineEdit *>(widget);
        edit && qobject_cast<QComboBox *>(edit->parent()))
        widget = edit->parent();
    // A null widget passes through the casts above unharmed, because qobject_cast of null gives
    // null, and is turned away here before it is used.
    if (!widget)
        return {};
    // The binder is asked first because it also knows the further widgets of a field, while a row
    // of the field table names just one control. Without a binder the search goes straight to the
    // table.
    QString field = m_binder ? m_binder->fieldOf(widget) : QString();
    if (field.isEmpty()) {
        // The reverse lookup: from the control's object name to the row that names it. If none
        // does, field stays empty and the object name remains as the last resort.
        const auto *row = castrel::ChannelFieldOfControl(widget->objectName().toStdString());
        field = row ? QString::fromLatin1(row->name) : QString();
    }
    const QString text = HelpTextOfField(field);
    // The field's own text wins. Otherwise the object name is the key: "editPodcastLocationGeo",
    // for one, has a text stored under just that name, so it is found here even if no field row
    // leads to it.
    return text.isEmpty() ? helpTextFor(widget->objectName()) : text;
}

// Only sends a signal; whoever is connected to it shows the text. An empty text means the same as
// HideHelpText.
void TfrmEditor::ShowHelpText(const QString &text)
{
    emit helpTextRequested(text);
}

// Uses the same signal as ShowHelpText, with an empty string for "no help", so a receiver needs a
// single connection for both.
void TfrmEditor::HideHelpText()
{
    emit helpTextRequested(QString());
}

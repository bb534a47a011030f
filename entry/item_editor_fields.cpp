// The entry editor's controls by the model fields they edit: the way from a finding of the
// feed check to the place where the user mends it.
#include "item_editor.h"

#include "ui_entry_item_editor.h"

#include <QRadioButton>
#include <QTimer>

namespace {

struct FieldControl
{
    const char *field;
    const char *control;
};

// The description's two forms share the "Code/Text" editor; the show notes are edited there
// too when the entry has them.
constexpr FieldControl kFieldControls[] = {
    {"Title", "editFeedItemTitle"},
    {"Link", "editFeedItemLink"},
    {"Description", "CodeEditor"},
    {"ContentEncoded", "CodeEditor"},
    {"pubDate", "dtpDate"},
    {"GUID", "editGUID"},
    {"GUIDIsPermaLink", "chbGUIDIsPermaLink"},
    {"Author", "editAuthor"},
    {"Comments", "editComments"},
    {"SourceName", "editSourceName"},
    {"SourceURL", "editSourceURL"},
    {"Category", "memoCategories"},
    {"EnclosureURL", "editEnclosureURL"},
    {"EnclosureSize", "editEnclosureSize"},
    {"EnclosureType", "editEnclosureMIMEType"},
    {"PodcastDuration", "editPodcastDuration"},
    {"PodcastAuthor", "editPodcastAuthor"},
    {"PodcastSubtitle", "editPodcastSubtitle"},
    {"PodcastSummary", "memoPodcastSummary"},
    {"PodcastKeywords", "editPodcastKeywords"},
    {"PodcastExplicit", "chbPodcastExplicit"},
    {"PodcastBlock", "chbPodcastBlock"},
    {"PodcastTitle", "editPodcastTitle"},
    {"PodcastEpisode", "editPodcastEpisode"},
    {"PodcastSeason", "editPodcastSeason"},
    {"PodcastEpisodeType", "cbPodcastEpisodeType"},
    {"PodcastImage", "editPodcastImage"},
    {"PodcastTranscriptURL", "editPodcastTranscriptURL"},
    {"PodcastTranscriptType", "cbPodcastTranscriptType"},
    {"PodcastChaptersURL", "editPodcastChaptersURL"},
};

} // namespace

QString TfrmItemEditor::ControlOfField(const QString &field)
{
    for (const FieldControl &fc : kFieldControls) {
        if (field == QLatin1String(fc.field))
            return QString::fromLatin1(fc.control);
    }
    return {};
}

bool TfrmItemEditor::ShowField(const QString &field)
{
    QWidget *control = findChild<QWidget *>(ControlOfField(field));
    QWidget *page = control;
    while (page && m_ui->PageControl->indexOf(page) < 0)
        page = page->parentWidget();
    if (!page) {
        // A podcast field whose control this dialog does not have yet: its page at least.
        if (!field.startsWith(QLatin1String("Podcast")) ||
            FeedType() != castrel::TFeedType::xtPodcast)
            return false;
        page = m_ui->tsPodcast;
        control = nullptr;
    }
    m_ui->PageControl->setCurrentWidget(page);
    if (control == m_ui->CodeEditor) {
        // The short description and the show notes share the editors: show the one meant.
        QRadioButton *form = field == QLatin1String("ContentEncoded") ? m_ui->rbDescriptionFull
                                                                      : m_ui->rbDescriptionShort;
        if (form->isVisible() && form->isEnabled())
            form->setChecked(true);
        m_ui->EditorPageControl->setCurrentWidget(m_ui->tsCode);
    }
    if (control) {
        // After the dialog has come up, so that the focus lands in it and not on its default.
        control->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
    }
    return true;
}

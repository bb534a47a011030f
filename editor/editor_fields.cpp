// The document window's controls by the channel fields they edit: the way from a finding of
// the feed check to the place where the user mends it.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/document_state.h"

#include <QTabWidget>
#include <QTimer>

namespace {

struct FieldControl
{
    const char *field;
    const char *control;
};

constexpr FieldControl kFieldControls[] = {
    {"Title", "editFeedTitle"},
    {"Link", "editFeedLink"},
    {"Description", "memoFeedDescription"},
    {"Language", "cbFeedLanguage"},
    {"pubDate", "dtpDate"},
    {"Category", "memoFeedCategories"},
    {"Copyright", "editFeedCopyright"},
    {"webMaster", "editFeedWebMaster"},
    {"managingEditor", "editFeedManagingEditor"},
    {"StyleSheet", "editFeedStyleSheet"},
    {"SkipDays", "clbFeedSkipDays"},
    {"SkipHours", "clbFeedSkipHours"},
    {"ImageURL", "editFeedLogoURL"},
    {"ImageLink", "editFeedLogoLink"},
    {"ImageTitle", "editFeedLogoTitle"},
    {"ImageWidth", "editFeedLogoWidth"},
    {"ImageHeight", "editFeedLogoHeight"},
    {"ImageDescription", "memoFeedLogoDescription"},
    {"FeedURL", "editFeedURL"},
    {"PodcastAuthor", "editPodcastAuthor"},
    {"PodcastImage", "editPodcastLogo"},
    {"PodcastKeywords", "editPodcastKeywords"},
    {"PodcastSubtitle", "editPodcastSubtitle"},
    {"PodcastCategory", "cbPodcastCategory"},
    {"PodcastSubCategory", "cbPodcastSubCategory"},
    {"PodcastSummary", "memoPodcastSummary"},
    {"PodcastExplicit", "chbPodcastExplicit"},
    {"PodcastBlock", "chbPodcastBlock"},
    {"PodcastOwnerName", "editPodcastOwnerName"},
    {"PodcastOwnerEmail", "editPodcastOwnerEmail"},
    {"PodcastType", "cbPodcastType"},
    {"PodcastTitle", "editPodcastTitle"},
    {"PodcastNewFeedURL", "editPodcastNewFeedURL"},
    {"PodcastComplete", "chbPodcastComplete"},
    {"PodcastGUID", "editPodcastGUID"},
    {"PodcastLocked", "chbPodcastLocked"},
    {"PodcastLockedOwner", "editPodcastLockedOwner"},
    {"PodcastFundingURL", "editPodcastFundingURL"},
    {"PodcastFundingText", "editPodcastFundingText"},
};

} // namespace

QString TfrmEditor::ControlOfChannelField(const QString &field)
{
    for (const FieldControl &fc : kFieldControls) {
        if (field == QLatin1String(fc.field))
            return QString::fromLatin1(fc.control);
    }
    return {};
}

void TfrmEditor::ShowField(int item, const QString &field)
{
    if (item >= 0) {
        if (m_document.FeedParser.Count() == 0 ||
            item >= m_document.FeedParser.Items(0).FeedItems().Count())
            return; // the entry is gone since the check
        if (m_document.ActiveFeedIndex != 0 || currentPage() != TEditorPage::dpCurrentNews)
            ShowCurrentEntries();
        selectRows({item});
        if (!field.isEmpty())
            EditEntry(item, field);
        return;
    }
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    QWidget *control = findChild<QWidget *>(ControlOfChannelField(field));
    QWidget *page = control;
    while (page && tabs->indexOf(page) < 0)
        page = page->parentWidget();
    if (!page) {
        // A field without a control of its own here: the page it belongs to.
        control = nullptr;
        page = tabs->widget(static_cast<int>(field.startsWith(QLatin1String("Podcast"))
                                                 ? TEditorPage::dpPodcastProperties
                                                 : TEditorPage::dpFeedProperties));
    }
    ShowPage(static_cast<TEditorPage>(tabs->indexOf(page)));
    // A control on an inner tab (the podcast page's "Podcasting 2.0") needs its tab shown.
    for (QWidget *w = control; w && w != page; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        if (auto *inner = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
            inner && inner->indexOf(w) >= 0)
            inner->setCurrentWidget(w);
    }
    if (control && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
    }
}

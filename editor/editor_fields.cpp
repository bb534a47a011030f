// The way from a finding of the feed check to the control where the user mends it, found
// through the field table.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/document.h"
#include "entry/podcast_index_columns.h"
#include "model/feed_fields.h"

#include <QTabWidget>
#include <QTimer>

QString TfrmEditor::ControlOfChannelField(const QString &field)
{
    const auto *row = castrel::FindChannelField(field.toStdString());
    return row ? QString::fromLatin1(row->control) : QString();
}

void TfrmEditor::ShowField(int item, const QString &field)
{
    FieldPlace place;
    place.item = item;
    place.field = field;
    ShowField(place);
}

void TfrmEditor::ShowField(const FieldPlace &place)
{
    const int item = place.item;
    const QString &field = place.field;
    if (item >= 0) {
        if (m_document.parser().Count() == 0 ||
            item >= m_document.parser().Items(0).FeedItems().Count())
            return; // the entry is gone since the check
        if (m_document.activeSlot() != 0 || currentPage() != TEditorPage::dpCurrentNews)
            ShowCurrentEntries();
        selectRows({item});
        if (!field.isEmpty())
            EditEntry(item, place);
        return;
    }
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    // An empty name would match any widget: a field without a control has none.
    QString name = ControlOfChannelField(field);
    if (name.isEmpty())
        name = PodcastIndexColumns::controlOf(field, place.member);
    QWidget *control = name.isEmpty() ? nullptr : findChild<QWidget *>(name);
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
    PodcastIndexColumns::showRecord(this, place);
    if (control && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
    }
}

// The way from a finding of the feed check to the entry editor's control where the user
// mends it, found through the field table. The description and the show notes share the
// "Code/Text" editor.
#include "item_editor.h"

#include "ui_entry_item_editor.h"

#include "model/feed_fields.h"
#include "podcast_index_columns.h"

#include <QRadioButton>
#include <QTimer>

QString TfrmItemEditor::ControlOfField(const QString &field)
{
    const auto *row = castrel::FindItemField(field.toStdString());
    return row ? QString::fromLatin1(row->control) : QString();
}

bool TfrmItemEditor::ShowField(const FieldPlace &place)
{
    const QString &field = place.field;
    // An empty name would match any widget: a field without a control has none.
    QString name = ControlOfField(field);
    if (name.isEmpty())
        name = PodcastIndexColumns::controlOf(field, place.member);
    QWidget *control = name.isEmpty() ? nullptr : findChild<QWidget *>(name);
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
    PodcastIndexColumns::showRecord(this, place);
    if (control) {
        // After the dialog has come up, so that the focus lands in it and not on its default.
        control->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
    }
    return true;
}

// Whether the document changed since it was opened or saved.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/field_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

void TfrmEditor::SetModified(bool modified)
{
    m_document.setModified(modified);
}

void TfrmEditor::startTrackingChanges()
{
    if (m_trackingChanges)
        return;
    m_trackingChanges = true;
    // The bound controls report their edits through the binder, which writes them into the
    // model; any other control of these pages marks the document changed itself. Connected
    // only after ShowFeed has filled the controls, so that filling them is no change.
    const QList<QWidget *> bound = m_binder->widgets();
    const auto unbound = [&bound](QWidget *w) { return !bound.contains(w); };
    for (QWidget *page : {m_ui->dpFeedProperties, m_ui->dpFeedLogo, m_ui->dpPodcastProperties,
                          m_ui->dpFeedOptions}) {
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            // The line edits inside combo boxes and pickers report through their owner.
            if (qobject_cast<QComboBox *>(edit->parentWidget()) ||
                qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || !unbound(edit))
                continue;
            connect(edit, &QLineEdit::textChanged, this, &TfrmEditor::markModified);
        }
        for (QPlainTextEdit *memo : page->findChildren<QPlainTextEdit *>())
            if (unbound(memo))
                connect(memo, &QPlainTextEdit::textChanged, this, &TfrmEditor::markModified);
        for (QTextEdit *memo : page->findChildren<QTextEdit *>())
            if (unbound(memo))
                connect(memo, &QTextEdit::textChanged, this, &TfrmEditor::markModified);
        for (QComboBox *combo : page->findChildren<QComboBox *>())
            if (unbound(combo))
                connect(combo, &QComboBox::currentTextChanged, this, &TfrmEditor::markModified);
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            if (unbound(box))
                connect(box, &QCheckBox::toggled, this, &TfrmEditor::markModified);
        for (QDateTimeEdit *picker : page->findChildren<QDateTimeEdit *>())
            if (unbound(picker))
                connect(picker, &QDateTimeEdit::dateTimeChanged, this, &TfrmEditor::markModified);
        for (QListWidget *list : page->findChildren<QListWidget *>())
            if (unbound(list))
                connect(list, &QListWidget::itemChanged, this, &TfrmEditor::markModified);
    }
}

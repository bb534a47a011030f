// Whether the document changed since it was opened or saved.
#include "editor.h"

#include "ui_editor_document.h"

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
    // Connected only after ShowFeed has filled the controls, so that filling them is no
    // change; whatever sets a field afterwards ("Jetzt", "Größe auslesen", typing) is.
    for (QWidget *page : {m_ui->dpFeedProperties, m_ui->dpFeedLogo, m_ui->dpPodcastProperties,
                          m_ui->dpFeedOptions}) {
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            // The line edits inside combo boxes and pickers report through their owner.
            if (qobject_cast<QComboBox *>(edit->parentWidget()) ||
                qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                continue;
            connect(edit, &QLineEdit::textChanged, this, &TfrmEditor::markModified);
        }
        for (QPlainTextEdit *memo : page->findChildren<QPlainTextEdit *>())
            connect(memo, &QPlainTextEdit::textChanged, this, &TfrmEditor::markModified);
        for (QTextEdit *memo : page->findChildren<QTextEdit *>())
            connect(memo, &QTextEdit::textChanged, this, &TfrmEditor::markModified);
        for (QComboBox *combo : page->findChildren<QComboBox *>())
            connect(combo, &QComboBox::currentTextChanged, this, &TfrmEditor::markModified);
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            connect(box, &QCheckBox::toggled, this, &TfrmEditor::markModified);
        for (QDateTimeEdit *picker : page->findChildren<QDateTimeEdit *>())
            connect(picker, &QDateTimeEdit::dateTimeChanged, this, &TfrmEditor::markModified);
        for (QListWidget *list : page->findChildren<QListWidget *>())
            connect(list, &QListWidget::itemChanged, this, &TfrmEditor::markModified);
    }
}

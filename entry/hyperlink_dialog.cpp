/*
 * Asks for a link address and reports whether to set or remove the link, without touching the
 * document itself. The caller fills it with SetAddress, runs it and then reads Choice and Address.
 */
#include "hyperlink_dialog.h"

#include "ui_entry_hyperlink.h"

#include <QPushButton>

HyperlinkDialog::HyperlinkDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::HyperlinkDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, [this] {
        // Set before accept(), because both buttons end with the same Accepted result.
        m_choice = SetLink;
        accept();
    });
    connect(m_ui->btnRemoveLink, &QPushButton::clicked, this, [this] {
        m_choice = RemoveLink;
        accept();
    });
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->editAddress, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ui->btnOK->setEnabled(!text.trimmed().isEmpty()); });
    // The field starts empty, so no textChanged has come yet to disable the button.
    m_ui->btnOK->setEnabled(false);
}

HyperlinkDialog::~HyperlinkDialog() = default;

void HyperlinkDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void HyperlinkDialog::SetAddress(const QString &url, bool inLink)
{
    m_ui->editAddress->setText(url.isEmpty() && !inLink ? QStringLiteral("https://") : url);
    m_ui->editAddress->selectAll();
    m_ui->btnRemoveLink->setVisible(inLink);
}

QString HyperlinkDialog::Address() const
{
    return m_ui->editAddress->text().trimmed();
}

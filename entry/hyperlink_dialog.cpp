#include "hyperlink_dialog.h"

#include "ui_entry_hyperlink.h"

#include <QPushButton>

TfrmHyperlink::TfrmHyperlink(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmHyperlink>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, [this] {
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
    m_ui->btnOK->setEnabled(false);
}

TfrmHyperlink::~TfrmHyperlink() = default;

void TfrmHyperlink::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TfrmHyperlink::SetAddress(const QString &url, bool inLink)
{
    m_ui->editAddress->setText(url.isEmpty() && !inLink ? QStringLiteral("https://") : url);
    m_ui->editAddress->selectAll();
    m_ui->btnRemoveLink->setVisible(inLink);
}

QString TfrmHyperlink::Address() const
{
    return m_ui->editAddress->text().trimmed();
}

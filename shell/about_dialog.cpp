#include "about_dialog.h"

#include "ui_shell_about.h"

#include "base/app_info.h"
#include "base/browser.h"

#include <QMouseEvent>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>())
{
    InitBaseResources();
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    showVersion();
    m_ui->lblHomepage->setText(AppInfo::homepage());
    m_ui->lblHomepage->installEventFilter(this);
    m_ui->OrvantaLogo->installEventFilter(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(sizeHint());
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        showVersion();
    }
    QDialog::changeEvent(event);
}

void AboutDialog::showVersion()
{
    m_ui->lblVersion->setText(tr("Version") + QLatin1Char(' ') + AppInfo::version());
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        (watched == m_ui->lblHomepage || watched == m_ui->OrvantaLogo)) {
        OpenInBrowser(AppInfo::homepage(), this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

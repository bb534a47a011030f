/*
 * Fills the form with version and home page and opens that page in the browser from the address
 * label or the logo. Clicks and keys on these widgets arrive through eventFilter, installed in the
 * constructor, while changeEvent renews the texts after a language change.
 */
#include "about_dialog.h"

#include "ui_shell_about.h"

#include "base/app_info.h"
#include "base/browser.h"

#include <QKeyEvent>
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
    // The address is a link: the keyboard reaches it and opens it too.
    m_ui->lblHomepage->setFocusPolicy(Qt::StrongFocus);
    m_ui->OrvantaLogo->installEventFilter(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Measured last, because the size hint depends on the version and address set above.
    setFixedSize(sizeHint());
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The version line is composed in code, so it is built again after the form's own texts.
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
    // Returning true ends the handling here; other events go on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        (watched == m_ui->lblHomepage || watched == m_ui->OrvantaLogo)) {
        OpenInBrowser(AppInfo::homepage(), this);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_ui->lblHomepage) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OpenInBrowser(AppInfo::homepage(), this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Shows the start-up picture with a progress text and fades it in while the program loads.
 * FadeIn() paces its steps with WaitProcessingMessages(), which keeps events flowing, so other
 * handlers can run before either returns.
 */
#include "splash_screen.h"

#include "ui_shell_splash.h"

#include "base/app_info.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

TSplashScreen::TSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::TSplashScreen>())
{
    InitBaseResources();
    m_ui->setupUi(this);
    // The size is fixed before centring, since rect() supplies the offset.
    setFixedSize(400, 350);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// Only changes the label; a caller that stays away from the event loop has to repaint, as start-up
// does.
void TSplashScreen::setMessage(const QString &text)
{
    m_ui->PleaseWaitLabel->setText(text);
}

QString TSplashScreen::message() const
{
    return m_ui->PleaseWaitLabel->text();
}

bool TSplashScreen::CanFadeIn()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows");
}

void TSplashScreen::FadeIn()
{
    if (!CanFadeIn())
        return;
    setWindowOpacity(0.0);
    // 86 steps of 5 ms, about 0.43 s at least; the last gives 85 * 3 / 255 = 1.0.
    for (int step = 0; step <= 85; ++step) {
        setWindowOpacity(step * 3 / 255.0);
        WaitProcessingMessages(5);
    }
    setWindowOpacity(1.0);
}

void WaitProcessingMessages(int ms)
{
    QElapsedTimer timer;
    timer.start();
    qint64 remaining = ms;
    while (remaining > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(remaining));
        if (QCoreApplication::closingDown())
            return;
        // Measured afresh, as handlers may have used up the time; sleeping 1 ms at most keeps new
        // events from waiting long.
        remaining = ms - timer.elapsed();
        if (remaining > 0)
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(remaining, 1)));
        remaining = ms - timer.elapsed();
    }
}

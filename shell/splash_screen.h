// The start-up picture with its progress text and fade-in.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TSplashScreen;
}

class TSplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *parent = nullptr);
    ~TSplashScreen() override;

    void setMessage(const QString &text);
    QString message() const;

    /// Fades the window in where the window system can make windows translucent.
    void FadeIn();
    /// True where window opacity works (X11 and Windows; not offscreen or Wayland).
    static bool CanFadeIn();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TSplashScreen> m_ui;
};

/// Waits up to ms milliseconds while dispatching events; returns early when the
/// application is quitting.
void WaitProcessingMessages(int ms);

// The program's message boxes. Every box of every window goes through here, so that
// the buttons carry German texts and tests can answer a box before it is shown.
#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>

class QWidget;

class MessageBox
{
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    static Button information(QWidget *parent, const QString &text,
                              Buttons buttons = QMessageBox::Ok,
                              Button defaultButton = QMessageBox::NoButton);
    static Button warning(QWidget *parent, const QString &text, Buttons buttons = QMessageBox::Ok,
                          Button defaultButton = QMessageBox::NoButton);
    static Button critical(QWidget *parent, const QString &text, Buttons buttons = QMessageBox::Ok,
                           Button defaultButton = QMessageBox::NoButton);
    static Button question(QWidget *parent, const QString &text,
                           Buttons buttons = QMessageBox::Yes | QMessageBox::No,
                           Button defaultButton = QMessageBox::NoButton);
    /// The standard error box for failures a command does not handle itself, with a text
    /// already in the language of the interface.
    static void showError(QWidget *parent, const QString &text);
    /// The standard error box for a failure of the core, translated by its code.
    static void showError(QWidget *parent, const std::exception &error);

    // Test hooks. Queued answers are taken one per box, first in first out; a box
    // answered this way is never shown. Escape (closing the box) is Button::NoButton.
    static void setNextAnswer(Button answer);
    static void clearAnswers();
    static int pendingAnswers();
    /// The text and icon of the last box asked, answered by a hook or by the user.
    static QString lastText();
    static QMessageBox::Icon lastIcon();
    static QMessageBox::StandardButtons lastButtons();
    /// How many boxes were asked since the last reset.
    static int count();
    static void resetCount();

private:
    static Button ask(QWidget *parent, QMessageBox::Icon icon, const QString &text, Buttons buttons,
                      Button defaultButton);
};

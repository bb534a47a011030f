/*
 * Every message goes through AskWithList(), whichever method it enters by; the named methods only
 * choose the icon. The call is first recorded in one log shared by the whole program. If an answer
 * is queued there, it is returned and no box opens; otherwise a modal box is built, captioned and
 * run. Because the log outlives each call, tests have to clear answers and reset the count between
 * cases.
 */
#include "message_box.h"
#include "list_question.h"

#include "app_info.h"
#include "busy_cursor.h"
#include "core_messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>

#include <algorithm>

namespace {

// The last values describe the latest call alone, while answers and count build up over calls.
struct BoxLog
{
    QQueue<MessageBox::Button> answers;
    QString lastText;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons lastButtons;
    int count = 0;
};

BoxLog &log()
{
    // Made at first use and then kept, so all callers share one log.
    static BoxLog instance;
    return instance;
}

QString buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QCoreApplication::translate("MessageBox", "OK");
    case QMessageBox::Cancel:
        return QCoreApplication::translate("MessageBox", "Abbrechen");
    case QMessageBox::Yes:
        return QCoreApplication::translate("MessageBox", "&Ja");
    case QMessageBox::No:
        return QCoreApplication::translate("MessageBox", "&Nein");
    case QMessageBox::Abort:
        return QCoreApplication::translate("MessageBox", "Abbruch");
    case QMessageBox::Retry:
        return QCoreApplication::translate("MessageBox", "&Wiederholen");
    case QMessageBox::Ignore:
        return QCoreApplication::translate("MessageBox", "&Ignorieren");
    case QMessageBox::Close:
        return QCoreApplication::translate("MessageBox", "Schließen");
    default:
        // Empty tells the caller to leave Qt's own caption in place.
        return {};
    }
}

} // namespace

MessageBox::Button MessageBox::ask(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                   Buttons buttons, Button defaultButton)
{
    // An empty list gives the plain box, without the scrolling view.
    return AskWithList(parent, icon, text, QString(), buttons, defaultButton);
}

MessageBox::Button AskWithList(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                               const QString &list, MessageBox::Buttons buttons,
                               MessageBox::Button defaultButton)
{
    // Recorded before the queue is looked at, so a test can read the text and buttons of a box
    // that never opened.
    BoxLog &l = log();
    l.lastText = list.isEmpty() ? text : text + QLatin1Char('\n') + list;
    l.lastIcon = icon;
    l.lastButtons = buttons;
    ++l.count;
    // The queued answer is returned as it is, without a check that it is among the buttons
    // offered.
    if (!l.answers.isEmpty())
        return l.answers.dequeue();

    QMessageBox box(icon, AppInfo::title(), text, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    for (QAbstractButton *button : box.buttons()) {
        const QString caption = buttonText(box.standardButton(button));
        if (!caption.isEmpty())
            button->setText(caption);
    }
    // NoButton leaves the choice of default to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (!list.isEmpty()) {
        // Below the text, across the box: a read-only view that scrolls a long list.
        auto *view = new QPlainTextEdit(list, &box);
        view->setObjectName(QStringLiteral("messageList"));
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Without wrapping, each line of text takes one row, so line breaks plus one gives the
        // rows. Two lines still get the height of three, and forty get that of fourteen and
        // scroll.
        const int lines = static_cast<int>(list.count(QLatin1Char('\n'))) + 1;
        const QFontMetrics metrics(view->font());
        view->setMinimumWidth(420);
        view->setFixedHeight(metrics.lineSpacing() * std::clamp(lines, 3, 14) +
                             2 * view->frameWidth() + 8);
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
            // The buttons stay last: the list goes into the row above them.
            const int buttonsRow = grid->rowCount() - 1;
            QLayoutItem *buttonsItem = nullptr;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                if (row == buttonsRow && grid->itemAt(i)->widget() &&
                    qobject_cast<QDialogButtonBox *>(grid->itemAt(i)->widget())) {
                    // takeAt() hands over the item and shifts the later indexes, so the loop ends
                    // here; addItem() below gives it back to the layout.
                    buttonsItem = grid->takeAt(i);
                    break;
                }
            }
            grid->addWidget(view, buttonsRow, 0, 1, grid->columnCount());
            if (buttonsItem)
                grid->addItem(buttonsItem, buttonsRow + 1, 0, 1, grid->columnCount());
        }
    }
    // A box with a single button, or with Cancel, closes on Escape like that button;
    // a Yes/No box closed otherwise answers "no choice".
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    const NormalCursor normal;
    const int result = box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Closed without a button: callers have to expect NoButton besides the buttons they asked for.
    if (!clicked)
        return QMessageBox::NoButton;
    return box.standardButton(clicked) != QMessageBox::NoButton
               ? box.standardButton(clicked)
               : static_cast<MessageBox::Button>(result);
}

MessageBox::Button MessageBox::information(QWidget *parent, const QString &text, Buttons buttons,
                                           Button defaultButton)
{
    return ask(parent, QMessageBox::Information, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::warning(QWidget *parent, const QString &text, Buttons buttons,
                                       Button defaultButton)
{
    return ask(parent, QMessageBox::Warning, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::critical(QWidget *parent, const QString &text, Buttons buttons,
                                        Button defaultButton)
{
    return ask(parent, QMessageBox::Critical, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::question(QWidget *parent, const QString &text, Buttons buttons,
                                        Button defaultButton)
{
    return ask(parent, QMessageBox::Question, text, buttons, defaultButton);
}

// The answer is dropped, but a queued one is still used up, so tests have to count error boxes as
// well.
void MessageBox::showError(QWidget *parent, const QString &text)
{
    critical(parent, text, QMessageBox::Ok);
}

void MessageBox::showError(QWidget *parent, const std::exception &error)
{
    critical(parent, TranslatedCoreError(error), QMessageBox::Ok);
}

// Answers are used in the order queued: after Yes and then No, the first box gets Yes and the
// second No.
void MessageBox::setNextAnswer(Button answer)
{
    log().answers.enqueue(answer);
}

// Drops only the answers; the count and the last values stay.
void MessageBox::clearAnswers()
{
    log().answers.clear();
}

// Above zero after a test, fewer boxes were asked for than answers queued.
int MessageBox::pendingAnswers()
{
    return static_cast<int>(log().answers.size());
}

// Empty until the first box; a list follows the text after a line break.
QString MessageBox::lastText()
{
    return log().lastText;
}

QMessageBox::Icon MessageBox::lastIcon()
{
    return log().lastIcon;
}

QMessageBox::StandardButtons MessageBox::lastButtons()
{
    return log().lastButtons;
}

// Includes boxes answered from the queue.
int MessageBox::count()
{
    return log().count;
}

// Leaves queued answers and the last values untouched.
void MessageBox::resetCount()
{
    log().count = 0;
}

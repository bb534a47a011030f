// The wait cursor of long commands, and the normal cursor over a question asked meanwhile.
#include "base/busy_cursor.h"
#include "base/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// Stacks two BusyCursor objects, opens a message box over them and checks that the box runs
// without an override cursor while the wait cursor is back afterwards. The box blocks the test, so
// a zero timer queued beforehand reads the cursor and presses Ok from the box's own event loop.
class BusyCursorTest : public QObject
{
    Q_OBJECT

private slots:
    void question_in_a_long_command_shows_the_normal_cursor()
    {
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        {
            const BusyCursor outer;
            const BusyCursor inner; // a command that calls another one
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

            // Null is the wanted result, so the pointer starts at a real cursor; a timer that
            // never ran cannot pass for success.
            static const QCursor notYetSeen;
            const QCursor *duringBox = &notYetSeen;
            bool closed = false;
            QTimer::singleShot(0, this, [&] {
                duringBox = QGuiApplication::overrideCursor();
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                        box->button(QMessageBox::Ok)->click();
                        closed = true;
                    }
            });
            QCOMPARE(MessageBox::information(nullptr, QStringLiteral("Frage")), QMessageBox::Ok);
            QVERIFY(closed);
            QCOMPARE(duringBox, nullptr);
            // Back to waiting, as deep as before.
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // Takes one of the two levels off to prove the second is there, then puts it back for
            // the destructors.
            QGuiApplication::restoreOverrideCursor();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(BusyCursorTest)
#include "busy_cursor_test.moc"

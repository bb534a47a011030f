// The wait cursor while the program works on a large feed (reading, building the list,
// writing), and the normal one back for any question asked in between.
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QList>

/// Shows the wait cursor for the lifetime of the object.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

/// Lifts every override cursor for the lifetime of the object (a message box in the middle
/// of a long command must not show the wait cursor) and puts them back afterwards.
class NormalCursor
{
public:
    NormalCursor()
    {
        while (const QCursor *cursor = QGuiApplication::overrideCursor()) {
            m_lifted.prepend(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~NormalCursor()
    {
        for (const QCursor &cursor : m_lifted)
            QGuiApplication::setOverrideCursor(cursor);
    }
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    QList<QCursor> m_lifted;
};

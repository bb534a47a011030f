// Progress of reading or writing a feed file in the status bar.
#pragma once

#include "xmlio/progress.h"

#include <QPointer>
#include <QString>

class QProgressBar;
class QStatusBar;

/// While it lives, the feed files read or written on this thread show their progress in
/// the status bar, and the window keeps painting between the pieces (user input waits).
class FileProgress
{
public:
    /// `text` names the work, such as "Lese news.xml".
    FileProgress(QStatusBar *bar, const QString &text);
    ~FileProgress();
    FileProgress(const FileProgress &) = delete;
    FileProgress &operator=(const FileProgress &) = delete;

private:
    void update(std::uint64_t done, std::uint64_t total);

    QPointer<QStatusBar> m_bar;
    QPointer<QProgressBar> m_progress;
    QString m_text;
    castrel::ProgressListener m_previous;
    std::uint64_t m_painted = 0;
};

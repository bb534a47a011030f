#include "file_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

FileProgress::FileProgress(QStatusBar *bar, const QString &text) : m_bar(bar), m_text(text)
{
    if (m_bar) {
        m_progress = new QProgressBar(m_bar);
        m_progress->setObjectName(QStringLiteral("fileProgress"));
        // Wide enough for the whole text with its percentage or size; a very long file
        // name gives way in its middle, never the number at the end.
        const QFontMetrics metrics(m_progress->font());
        m_text = metrics.elidedText(m_text, Qt::ElideMiddle, 360);
        const int widest = std::max(
            metrics.horizontalAdvance(m_text + QStringLiteral(" 100%")),
            metrics.horizontalAdvance(QCoreApplication::translate("FileProgress", "%1: %2 MB")
                                          .arg(m_text, QStringLiteral("9999.9"))));
        m_progress->setFixedWidth(widest + 4 * metrics.averageCharWidth() + 16);
        m_progress->setRange(0, 0);
        m_progress->setFormat(m_text);
        m_progress->setTextVisible(true);
        m_progress->hide();
        m_bar->addPermanentWidget(m_progress);
    }
    m_previous = castrel::SetProgressListener(
        [this](std::uint64_t done, std::uint64_t total) { update(done, total); });
}

FileProgress::~FileProgress()
{
    castrel::SetProgressListener(std::move(m_previous));
    if (m_progress) {
        if (m_bar)
            m_bar->removeWidget(m_progress);
        delete m_progress.data();
    }
}

void FileProgress::update(std::uint64_t done, std::uint64_t total)
{
    if (!m_progress)
        return;
    if (total > 0) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(done * 1000 / total));
        m_progress->setFormat(m_text + QStringLiteral(" %p%"));
    } else {
        // Writing: the size is known only at the end.
        m_progress->setRange(0, 0);
        m_progress->setFormat(QCoreApplication::translate("FileProgress", "%1: %2 MB")
                                  .arg(m_text)
                                  .arg(double(done) / (1024.0 * 1024.0), 0, 'f', 1));
    }
    // Small files need no bar; a large one shows it, and the window paints, once per MiB.
    constexpr std::uint64_t kStep = 1u << 20;
    if (done < 2 * kStep || done - m_painted < kStep)
        return;
    m_painted = done;
    m_progress->show();
    // Painting and timers only: no command may start while the file is half read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

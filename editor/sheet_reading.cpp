#include "sheet_reading.h"

#include "xmlio/progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace {

// Thrown by the progress listener on the reading thread to end the read early.
struct ReadCancelled
{
};

} // namespace

namespace SheetReading {

std::function<void(QProgressDialog &)> &progressHook()
{
    static std::function<void(QProgressDialog &)> hook;
    return hook;
}

std::optional<castrel::SheetReadResult> Read(QWidget *parent, const QString &fileName,
                                             const castrel::SheetReadOptions &options)
{
    const std::string name = QFile::encodeName(fileName).toStdString();
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> rows{0};
    std::optional<castrel::SheetReadResult> result;
    std::exception_ptr failure;
    bool cancelled = false;

    std::unique_ptr<QThread> thread(QThread::create([&] {
        castrel::SetProgressListener([&](std::uint64_t done, std::uint64_t) {
            rows = done;
            if (cancel)
                throw ReadCancelled{};
        });
        try {
            result = castrel::ReadSpreadsheetFile(name, options);
        } catch (const ReadCancelled &) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        castrel::SetProgressListener({});
    }));

    QProgressDialog progress(parent);
    progress.setWindowTitle(QCoreApplication::translate("SheetReading", "Tabelle lesen"));
    progress.setLabelText(
        QCoreApplication::translate("SheetReading", "Die Tabelle wird gelesen …"));
    progress.setCancelButtonText(QCoreApplication::translate("SheetReading", "Abbrechen"));
    progress.setRange(0, 0);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        cancel = true;
        progress.setLabelText(QCoreApplication::translate("SheetReading", "Wird abgebrochen …"));
    });
    QTimer counter;
    counter.setInterval(150);
    QObject::connect(&counter, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled())
            cancel = true;
        if (!cancel && rows > 0)
            progress.setLabelText(QCoreApplication::translate(
                                      "SheetReading", "Die Tabelle wird gelesen: %L1 Zeilen …")
                                      .arg(static_cast<qulonglong>(rows.load())));
    });
    if (progressHook())
        progressHook()(progress);
    // cancel() called on the window sets its flag without the signal.
    if (progress.wasCanceled())
        cancel = true;

    QEventLoop loop;
    // Wakes the loop when the read ends, whatever else is waiting.
    QObject::connect(
        thread.get(), &QThread::finished, &loop, [] {}, Qt::QueuedConnection);
    QTimer::singleShot(progress.minimumDuration(), &progress, [&] {
        if (!thread->isFinished())
            progress.show();
    });
    thread->start();
    counter.start();
    // Until the progress window is up and blocks the dialog below it, clicks and keys wait:
    // they must not start a second read or close the window the read belongs to.
    while (!thread->isFinished())
        loop.processEvents(
            (progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) |
            QEventLoop::WaitForMoreEvents);
    thread->wait();
    counter.stop();
    // Closing a progress window reports a cancel of its own; the read is over by now.
    QObject::disconnect(&progress, &QProgressDialog::canceled, nullptr, nullptr);
    progress.close();

    if (failure)
        std::rethrow_exception(failure);
    if (cancelled || cancel)
        return std::nullopt;
    return result;
}

} // namespace SheetReading

/*
 * Runs one piece of work on a thread of its own and brings its outcome back through the
 * application's event loop. start() copies what the thread needs; the thread makes the client,
 * publishes its address in Shared for cancel(), and at the end queues done(), which joins it,
 * stores the outcome and emits finished. RunTransferWithProgress() wraps this in a dialog and a
 * local event loop, so its caller sees a blocking call.
 */
#include "transfer_job.h"

#include "base/core_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>

#include <mutex>
#include <thread>

using namespace castrel;

// What the job and its thread share; it outlives whichever of the two ends first.
struct TransferJob::Shared
{
    std::mutex mutex;
    TransferClient *client = nullptr;
    bool cancelled = false;
    std::thread thread;
};

TransferJob::TransferJob(TransferServer server, Work work, QObject *parent)
    : QObject(parent), m_server(std::move(server)), m_work(std::move(work)),
      m_shared(std::make_shared<Shared>())
{}

TransferJob::~TransferJob()
{
    // Asking first keeps the join from waiting for the whole transfer. The thread emits progress
    // through this job, so it must have ended before the members go.
    cancel();
    if (m_shared->thread.joinable())
        m_shared->thread.join();
}

TransferTimeouts &TransferJob::timeouts()
{
    static TransferTimeouts bounds;
    return bounds;
}

void TransferJob::start()
{
    const std::shared_ptr<Shared> shared = m_shared;
    QPointer<TransferJob> self(this);
    // Assigning over a thread not yet joined would terminate the program, so a running job must
    // not be started again. The bounds are copied here; a later change reaches only later starts.
    m_shared->thread =
        std::thread([this, shared, self, server = m_server, work = m_work, bounds = timeouts()] {
            TransferOutcome outcome;
            try {
                TransferClient client(server, bounds);
                QElapsedTimer sinceReport;
                sinceReport.start();
                // Reported at most ten times a second: the client calls far more often.
                client.SetProgressHandler([&](std::uint64_t done, std::uint64_t total) {
                    // A report with done equal to total is let through whatever its time, so the
                    // bar can reach its end.
                    if (sinceReport.elapsed() < 100 && done != total)
                        return;
                    sinceReport.restart();
                    emit progress(static_cast<qint64>(done), static_cast<qint64>(total));
                });
                {
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    shared->client = &client;
                    // A cancel() that came before the client existed found no pointer; its flag is
                    // honoured here.
                    if (shared->cancelled)
                        client.Cancel();
                }
                try {
                    work(client);
                } catch (...) {
                    // The pointer is cleared before the client is destroyed, so cancel(), under
                    // the same lock, cannot reach a dead one.
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    shared->client = nullptr;
                    throw;
                }
                std::lock_guard<std::mutex> lock(shared->mutex);
                shared->client = nullptr;
                outcome.ok = true;
            } catch (const ETransferError &e) {
                outcome.error = e;
                outcome.message = TransferErrorMessage(e);
            } catch (const std::exception &e) {
                outcome.message = TranslatedCoreError(e);
            }
            // Handed to the job's own thread; a job already gone takes nothing.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, outcome] {
                    if (self)
                        self->done(outcome);
                },
                Qt::QueuedConnection);
        });
}

void TransferJob::cancel()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->cancelled = true;
    if (m_shared->client)
        m_shared->client->Cancel();
}

void TransferJob::done(TransferOutcome outcome)
{
    if (m_shared->thread.joinable())
        m_shared->thread.join();
    // Outcome and flag are set before the signal, so that its slots can read both.
    m_outcome = std::move(outcome);
    m_finished = true;
    emit finished();
}

TransferOutcome RunTransferWithProgress(QWidget *parent, const QString &label,
                                        const TransferServer &server, const TransferJob::Work &work)
{
    TransferJob job(server, work);
    QProgressDialog dialog(label, QCoreApplication::translate("TransferJob", "Abbrechen"), 0, 1000,
                           parent);
    dialog.setObjectName(QStringLiteral("dlgTransferProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("TransferJob", "Übertragung"));
    dialog.setWindowModality(Qt::WindowModal);
    // With auto close and auto reset on, the dialog would reset and hide at its maximum, while the
    // transfer may still be finishing.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);
    QObject::connect(&job, &TransferJob::progress, &dialog, [&dialog](qint64 done, qint64 total) {
        if (total <= 0) {
            dialog.setMaximum(0); // an unknown size: the bar just moves
            return;
        }
        dialog.setMaximum(1000);
        // Multiplied first, since done / total alone would be 0 until the end: 3000 of 12000 bytes
        // give 250.
        dialog.setValue(static_cast<int>(done * 1000 / total));
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &job, [&job, &dialog] {
        dialog.setLabelText(QCoreApplication::translate("TransferJob", "Wird abgebrochen …"));
        job.cancel();
    });
    QEventLoop loop;
    QObject::connect(&job, &TransferJob::finished, &loop, &QEventLoop::quit);
    job.start();
    dialog.show();
    // A finished already emitted would not quit a loop entered later, and the wait would not end.
    if (!job.isFinished())
        loop.exec();
    return job.outcome();
}

QString TransferErrorMessage(const ETransferError &error)
{
    return TranslatedCoreError(error);
}

QString CertificateProblemMessage(CertificateProblem problem)
{
    // Where no translation is found, translate() returns the source text itself.
    return QCoreApplication::translate(ErrorDomainContext(ErrorDomain::Transfer),
                                       CertificateProblemText(problem));
}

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
    m_shared->thread =
        std::thread([this, shared, self, server = m_server, work = m_work, bounds = timeouts()] {
            TransferOutcome outcome;
            try {
                TransferClient client(server, bounds);
                QElapsedTimer sinceReport;
                sinceReport.start();
                // Reported at most ten times a second: the client calls far more often.
                client.SetProgressHandler([&](std::uint64_t done, std::uint64_t total) {
                    if (sinceReport.elapsed() < 100 && done != total)
                        return;
                    sinceReport.restart();
                    emit progress(static_cast<qint64>(done), static_cast<qint64>(total));
                });
                {
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    shared->client = &client;
                    if (shared->cancelled)
                        client.Cancel();
                }
                try {
                    work(client);
                } catch (...) {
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
                outcome.message = TranslatedCoreMessage(QString::fromUtf8(e.what()));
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
    if (!job.isFinished())
        loop.exec();
    return job.outcome();
}

namespace {

QString codeMessage(const ETransferError &error)
{
    using Code = TransferErrorCode;
    const auto arg = [&error](std::size_t i) { return QString::fromStdString(error.arg(i)); };
    switch (error.code()) {
    case Code::InvalidAddress:
        return QCoreApplication::translate("TransferMessages", "Die Serveradresse ist ungültig: %1")
            .arg(arg(0));
    case Code::Unreachable:
        return QCoreApplication::translate("TransferMessages",
                                           "Der Server %1 ist nicht erreichbar.")
            .arg(arg(0));
    case Code::LoginRefused:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Server %1 hat die Anmeldung als \"%2\" abgelehnt: Benutzername, Kennwort "
                   "oder Schlüssel stimmen nicht.")
            .arg(arg(0), arg(1));
    case Code::FolderMissing:
        return QCoreApplication::translate("TransferMessages",
                                           "Der Ordner \"%2\" existiert auf dem Server %1 nicht.")
            .arg(arg(0), arg(1));
    case Code::FileMissing:
        return QCoreApplication::translate("TransferMessages",
                                           "Die Datei \"%2\" existiert auf dem Server %1 nicht.")
            .arg(arg(0), arg(1));
    case Code::AccessDenied:
        return QCoreApplication::translate("TransferMessages",
                                           "Der Server %1 verweigert den Zugriff auf \"%2\".")
            .arg(arg(0), arg(1));
    case Code::DiskFull:
        return QCoreApplication::translate("TransferMessages",
                                           "Auf dem Server %1 ist kein Speicherplatz mehr frei.")
            .arg(arg(0));
    case Code::TimedOut:
        return QCoreApplication::translate("TransferMessages",
                                           "Der Server %1 antwortet nicht (Zeitüberschreitung).")
            .arg(arg(0));
    case Code::RenameRefused:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Server %1 hat das Umbenennen von \"%2\" in \"%3\" abgelehnt.")
            .arg(arg(0), arg(1), arg(2));
    case Code::Cancelled:
        return QCoreApplication::translate("TransferMessages",
                                           "Die Übertragung wurde abgebrochen.");
    case Code::HostKeyUnknown:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Schlüssel des Servers %1 ist unbekannt (%3, Fingerabdruck %2).")
            .arg(arg(0), arg(1), arg(2));
    case Code::HostKeyChanged:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Schlüssel des Servers %1 hat sich geändert (jetzt %3, Fingerabdruck %2). "
                   "Die Verbindung wurde abgelehnt: Jemand könnte sich als dieser Server "
                   "ausgeben.")
            .arg(arg(0), arg(1), arg(2));
    case Code::CertificateUntrusted:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %3 (Fingerabdruck "
                   "%2).")
            .arg(arg(0), arg(1), CertificateProblemMessage(error.certificateProblem()));
    case Code::TlsUnavailable:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Server %1 bietet keine verschlüsselte Verbindung (TLS) an.")
            .arg(arg(0));
    case Code::KeyFileUnreadable:
        return QCoreApplication::translate("TransferMessages",
                                           "Die Schlüsseldatei \"%1\" kann nicht gelesen werden.")
            .arg(arg(0));
    case Code::TooLarge:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Die Datei \"%2\" auf dem Server %1 ist größer als %3 Bytes.")
            .arg(arg(0), arg(1), arg(2));
    case Code::TargetIsFolder:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Auf dem Server %1 ist \"%2\" ein Ordner; eine Datei kann ihn nicht ersetzen.")
            .arg(arg(0), arg(1));
    case Code::WriteAborted:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Der Server %1 hat das Schreiben von \"%2\" abgebrochen. Meist ist dort kein "
                   "Speicherplatz mehr frei oder das Kontingent erschöpft.\nEinzelheiten: %3")
            .arg(arg(0), arg(1), arg(2));
    case Code::Failed:
        return QCoreApplication::translate(
                   "TransferMessages",
                   "Die Übertragung mit dem Server %1 ist fehlgeschlagen.\nEinzelheiten: %2")
            .arg(arg(0), arg(1));
    }
    return QString::fromUtf8(error.what());
}

QString outcomeMessage(const RemoteFileOutcome &file)
{
    const QString path = QString::fromStdString(file.path);
    const QString aside = QString::fromStdString(file.aside);
    switch (file.state) {
    case RemoteFileState::Unchanged:
        return QCoreApplication::translate("TransferMessages",
                                           "Auf dem Server ist \"%1\" unverändert.")
            .arg(path);
    case RemoteFileState::New:
        if (aside.isEmpty())
            return QCoreApplication::translate("TransferMessages",
                                               "Auf dem Server ist \"%1\" schon die neue Fassung.")
                .arg(path);
        return QCoreApplication::translate("TransferMessages",
                                           "Auf dem Server ist \"%1\" schon die neue Fassung; die "
                                           "bisherige liegt daneben als \"%2\".")
            .arg(path, aside);
    case RemoteFileState::Missing:
        break;
    }
    return QCoreApplication::translate(
               "TransferMessages",
               "Auf dem Server fehlt \"%1\"; die bisherige Fassung liegt daneben als \"%2\".")
        .arg(path, aside);
}

} // namespace

QString TransferErrorMessage(const ETransferError &error)
{
    QString message = codeMessage(error);
    for (const RemoteFileOutcome &file : error.serverFiles())
        message += u'\n' + outcomeMessage(file);
    return message;
}

QString CertificateProblemMessage(CertificateProblem problem)
{
    switch (problem) {
    case CertificateProblem::SelfSigned:
        return QCoreApplication::translate("TransferMessages", "es ist selbst signiert");
    case CertificateProblem::UnknownIssuer:
        return QCoreApplication::translate("TransferMessages",
                                           "es ist von einer unbekannten Stelle ausgestellt");
    case CertificateProblem::Expired:
        return QCoreApplication::translate("TransferMessages", "es ist abgelaufen");
    case CertificateProblem::NotYetValid:
        return QCoreApplication::translate("TransferMessages", "es ist noch nicht gültig");
    case CertificateProblem::WrongHost:
        return QCoreApplication::translate("TransferMessages",
                                           "es ist für einen anderen Servernamen ausgestellt");
    case CertificateProblem::None:
    case CertificateProblem::Other:
        break;
    }
    return QCoreApplication::translate("TransferMessages", "es ist ungültig");
}

// Transfers to and from servers, run off the interface thread with progress and cancel.
#pragma once

#include "transfer/transfer_client.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

/// What a transfer ended with.
struct TransferOutcome
{
    bool ok = false;
    /// The transfer failure, when it was one (not for local file failures).
    std::optional<castrel::ETransferError> error;
    /// The failure in the language of the interface; empty when ok.
    QString message;

    bool cancelled() const
    {
        return error && error->code() == castrel::TransferErrorCode::Cancelled;
    }
};

/// One transfer with one server on a thread of its own. progress and finished arrive on
/// the thread the job lives on.
class TransferJob : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<void(castrel::TransferClient &client)>;

    TransferJob(castrel::TransferServer server, Work work, QObject *parent = nullptr);
    /// Cancels a transfer still running and waits for its end.
    ~TransferJob() override;

    void start();
    /// Ends the transfer with Cancelled as soon as the client can; safe to call any time.
    void cancel();
    bool isFinished() const { return m_finished; }
    const TransferOutcome &outcome() const { return m_outcome; }

    /// The bounds every job uses; tests shorten them.
    static castrel::TransferTimeouts &timeouts();

signals:
    void progress(qint64 done, qint64 total);
    void finished();

private:
    void done(TransferOutcome outcome);

    struct Shared;
    castrel::TransferServer m_server;
    Work m_work;
    std::shared_ptr<Shared> m_shared;
    TransferOutcome m_outcome;
    bool m_finished = false;
};

/// Runs a transfer while a progress window with "Abbrechen" is up; the rest of the program
/// keeps drawing. Returns once the transfer has ended, successful or not.
TransferOutcome RunTransferWithProgress(QWidget *parent, const QString &label,
                                        const castrel::TransferServer &server,
                                        const TransferJob::Work &work);

/// The message of a transfer failure in the language of the interface.
QString TransferErrorMessage(const castrel::ETransferError &error);
/// Why a certificate is not trusted, in the language of the interface.
QString CertificateProblemMessage(castrel::CertificateProblem problem);

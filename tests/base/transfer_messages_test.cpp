// The windows show a transfer failure in their own words, by its code; in German they must
// say exactly what the core says, the state of each remote file included.
#include "base/transfer_job.h"

#include <QtTest>

using namespace castrel;

class TransferMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void windows_say_what_the_core_says();
};

void TransferMessagesTest::windows_say_what_the_core_says()
{
    const std::vector<std::string> args = {"host:21", "feeds/news.xml", "third", "fourth"};
    const std::vector<RemoteFileOutcome> files = {
        {"feeds/news.xml", RemoteFileState::Unchanged, {}},
        {"feeds/Archive_news.xml", RemoteFileState::New, {}},
        {"feeds/a.xml", RemoteFileState::New, "feeds/.a.xml.castrel-old"},
        {"feeds/b.xml", RemoteFileState::Missing, "feeds/.b.xml.castrel-old"},
    };
    for (int code = 0; code <= static_cast<int>(TransferErrorCode::Failed); ++code) {
        ETransferError error(static_cast<TransferErrorCode>(code), args,
                             CertificateProblem::SelfSigned);
        if (error.code() == TransferErrorCode::CertificateUntrusted)
            error = ETransferError(error.code(), {"host:21", "AB:CD", "es ist selbst signiert"},
                                   CertificateProblem::SelfSigned);
        error.setServerFiles(files);
        QCOMPARE(TransferErrorMessage(error), QString::fromUtf8(error.what()));
    }
}

QTEST_MAIN(TransferMessagesTest)
#include "transfer_messages_test.moc"

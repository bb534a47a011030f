/*
 * Turns failures and repair notes of the core into text for the interface. The functions translate
 * a template first and fill in the arguments afterwards, so the lookup key stays the same whatever
 * file or server is concerned. Texts without a template, such as those of foreign exceptions, pass
 * through untranslated.
 */
#include "core_messages.h"

#include "transfer/transfer_error.h"
#include "xmlio/core_error.h"
#include "xmlio/xml_reader.h"
#include "xmlio/xml_repair.h"

#include <QCoreApplication>

using castrel::CoreError;
using castrel::ETransferError;
using castrel::TransferErrorCode;

namespace {

// A transfer failure names the certificate's reason by its own template, and an upload
// that failed adds a line for each remote file it touched.
QString transferMessage(const ETransferError &error)
{
    const char *context = castrel::ErrorDomainContext(castrel::ErrorDomain::Transfer);
    // A copy, because the certificate reason below replaces one argument before the template is
    // filled.
    std::vector<std::string> arguments = error.arguments();
    // Index 2 feeds the placeholder "%3", as placeholders count from 1; the size test keeps a
    // shorter list from being written past its end.
    if (error.code() == TransferErrorCode::CertificateUntrusted && arguments.size() > 2)
        arguments[2] = QCoreApplication::translate(
                           context, castrel::CertificateProblemText(error.certificateProblem()))
                           .toStdString();
    QString message = TranslatedCoreMessage(context, error.messageTemplate(), arguments);
    for (const castrel::RemoteFileOutcome &file : error.serverFiles())
        message += u'\n' + TranslatedCoreMessage(context, castrel::RemoteFileOutcomeTemplate(file),
                                                 {file.path, file.aside});
    return message;
}

} // namespace

QString TranslatedCoreMessage(const char *context, const char *messageTemplate,
                              const std::vector<std::string> &arguments)
{
    const QString text = QCoreApplication::translate(context, messageTemplate);
    return QString::fromStdString(castrel::FillArguments(text.toStdString(), arguments));
}

QString TranslatedCoreError(const std::exception &error)
{
    // Tried before CoreError, whose branch would add neither the certificate's reason nor the
    // lines for the remote files. The pointer form of dynamic_cast gives null on a mismatch
    // instead of throwing.
    if (const auto *transfer = dynamic_cast<const ETransferError *>(&error))
        return transferMessage(*transfer);
    if (const auto *core = dynamic_cast<const CoreError *>(&error))
        return TranslatedCoreMessage(castrel::ErrorDomainContext(core->domain()),
                                     core->messageTemplate(), core->arguments());
    return QString::fromUtf8(error.what());
}

QString TranslatedXmlStop(const castrel::XmlReadStop &stop)
{
    if (!stop.explanation)
        return QString::fromStdString(stop.reason);
    return TranslatedCoreMessage("XmlReadStop", stop.explanation, stop.arguments);
}

QString TranslatedRepairExplanation(const castrel::XmlRepair &repair)
{
    return QCoreApplication::translate("XmlRepair", repair.Explanation());
}

QString TranslatedRepairFound(const castrel::XmlRepair &repair)
{
    // An empty text would show nothing, so a phrase chosen by the kind of repair stands in for it;
    // true asks for the "found" side, false for the "made" side.
    if (repair.found.empty())
        return QCoreApplication::translate("XmlRepair",
                                           castrel::RepairEmptyText(repair.kind, true));
    return QString::fromStdString(repair.found);
}

QString TranslatedRepairMade(const castrel::XmlRepair &repair)
{
    if (repair.made.empty())
        return QCoreApplication::translate("XmlRepair",
                                           castrel::RepairEmptyText(repair.kind, false));
    return QString::fromStdString(repair.made);
}

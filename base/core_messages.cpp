#include "core_messages.h"

#include "transfer/transfer_error.h"
#include "xmlio/core_error.h"
#include "xmlio/xml_reader.h"

#include <QCoreApplication>

using castrel::CoreError;
using castrel::ETransferError;
using castrel::TransferErrorCode;

namespace {

QString filled(const QString &text, const std::vector<QString> &arguments)
{
    QString out;
    out.reserve(text.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1) >= u'1' && text.at(i + 1) <= u'9') {
            const auto index = static_cast<std::size_t>(text.at(i + 1).unicode() - u'1');
            if (index < arguments.size())
                out += arguments[index];
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::vector<QString> fromCore(const std::vector<std::string> &arguments)
{
    std::vector<QString> out;
    out.reserve(arguments.size());
    for (const std::string &argument : arguments)
        out.push_back(QString::fromStdString(argument));
    return out;
}

// A transfer failure names the certificate's reason by its own template, and an upload
// that failed adds a line for each remote file it touched.
QString transferMessage(const ETransferError &error)
{
    const char *context = castrel::ErrorDomainContext(castrel::ErrorDomain::Transfer);
    std::vector<QString> arguments = fromCore(error.arguments());
    if (error.code() == TransferErrorCode::CertificateUntrusted && arguments.size() > 2)
        arguments[2] = QCoreApplication::translate(
            context, castrel::CertificateProblemText(error.certificateProblem()));
    QString message =
        filled(QCoreApplication::translate(context, error.messageTemplate()), arguments);
    for (const castrel::RemoteFileOutcome &file : error.serverFiles())
        message += u'\n' + TranslatedCoreMessage(context, castrel::RemoteFileOutcomeTemplate(file),
                                                 {file.path, file.aside});
    return message;
}

} // namespace

QString TranslatedCoreMessage(const char *context, const char *messageTemplate,
                              const std::vector<std::string> &arguments)
{
    return filled(QCoreApplication::translate(context, messageTemplate), fromCore(arguments));
}

QString TranslatedCoreError(const std::exception &error)
{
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

// The feed check's findings for the interface: each rule's message is translated by the
// rule's template, which the translation tool collects where the rule stands.
#include "check_messages.h"

#include "base/core_messages.h"

#include <QCoreApplication>

QString FindingMessage(const castrel::FeedFinding &finding)
{
    const QString text = QCoreApplication::translate("FeedCheck", finding.rule->message);
    std::vector<std::string> arguments = finding.arguments;
    // The reason a reading stopped is the reader's own text, translated by its own template.
    if (finding.readStop && !arguments.empty())
        arguments.front() = TranslatedXmlStop(*finding.readStop).toStdString();
    if (finding.repair && arguments.size() >= 3) {
        arguments[0] = TranslatedRepairFound(*finding.repair).toStdString();
        arguments[1] = TranslatedRepairMade(*finding.repair).toStdString();
        arguments[2] = TranslatedRepairExplanation(*finding.repair).toStdString();
    }
    return QString::fromStdString(castrel::FillCheckMessage(text.toStdString(), arguments));
}

QString FindingPlace(const castrel::FeedFinding &finding)
{
    if (finding.readStop)
        return QCoreApplication::translate("FeedCheck", "Zeile %1, Spalte %2")
            .arg(finding.readStop->line)
            .arg(finding.readStop->column);
    if (finding.repair)
        return QCoreApplication::translate("FeedCheck", "Zeile %1, Spalte %2")
            .arg(finding.repair->line)
            .arg(finding.repair->column);
    return QString::fromStdString(finding.where);
}

QString SeverityText(castrel::FindingSeverity severity)
{
    switch (severity) {
    case castrel::FindingSeverity::Error:
        return QCoreApplication::translate("FeedCheck", "Fehler");
    case castrel::FindingSeverity::Warning:
        return QCoreApplication::translate("FeedCheck", "Warnung");
    case castrel::FindingSeverity::Hint:
        break;
    }
    return QCoreApplication::translate("FeedCheck", "Hinweis");
}

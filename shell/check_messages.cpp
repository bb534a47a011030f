// The feed check's findings for the interface: each rule's message is translated by the
// rule's template, which the translation tool collects where the rule stands.
#include "check_messages.h"

#include <QCoreApplication>

QString FindingMessage(const castrel::FeedFinding &finding)
{
    const QString text = QCoreApplication::translate("FeedCheck", finding.rule->message);
    return QString::fromStdString(castrel::FillCheckMessage(text.toStdString(), finding.arguments));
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

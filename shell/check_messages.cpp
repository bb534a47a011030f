// The feed check's findings for the interface: each rule's message is translated by the
// rule's template, which the translation tool collects where the rule stands.
#include "check_messages.h"

#include <QCoreApplication>

QString FindingMessage(const castrel::FeedFinding &finding)
{
    const QString text = QCoreApplication::translate("FeedCheck", finding.rule->message);
    // One pass, so that a value holding "%2" stays as it is.
    QString filled;
    filled.reserve(text.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1) >= u'1' && text.at(i + 1) <= u'9') {
            const auto index = static_cast<std::size_t>(text.at(i + 1).unicode() - u'1');
            if (index < finding.arguments.size()) {
                filled += QString::fromStdString(finding.arguments[index]);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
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

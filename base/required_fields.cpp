#include "required_fields.h"

#include <QLabel>
#include <QWidget>

using castrel::TFeedType;

QStringList RequiredChannelLabels(TFeedType type)
{
    switch (type) {
    case TFeedType::xtRSS091:
        return {QStringLiteral("lblFeedTitle"),     QStringLiteral("lblFeedDescription"),
                QStringLiteral("lblFeedLink"),      QStringLiteral("lblFeedLogoURL"),
                QStringLiteral("lblFeedLogoTitle"), QStringLiteral("lblFeedLogoLink"),
                QStringLiteral("lblFeedLanguage")};
    case TFeedType::xtRSS092:
        return {QStringLiteral("lblFeedTitle"),     QStringLiteral("lblFeedDescription"),
                QStringLiteral("lblFeedLink"),      QStringLiteral("lblFeedLogoURL"),
                QStringLiteral("lblFeedLogoTitle"), QStringLiteral("lblFeedLogoLink")};
    case TFeedType::xtRSS20:
    case TFeedType::xtPodcast:
        return {QStringLiteral("lblFeedTitle"), QStringLiteral("lblFeedDescription"),
                QStringLiteral("lblFeedLink")};
    case TFeedType::xtAtom:
        return {QStringLiteral("lblFeedTitle"), QStringLiteral("lblFeedLink")};
    default:
        return {};
    }
}

QStringList RequiredEntryLabels(TFeedType type)
{
    if (type == TFeedType::xtRSS091)
        return {QStringLiteral("lblFeedItemTitle"), QStringLiteral("lblFeedItemLink")};
    return {};
}

void ApplyRequiredFields(QWidget *window, const QStringList &labelNames, bool on)
{
    if (!window)
        return;
    for (const QString &name : labelNames) {
        auto *label = window->findChild<QLabel *>(name);
        if (!label)
            continue;
        QFont font = label->font();
        font.setBold(on);
        label->setFont(font);
    }
}

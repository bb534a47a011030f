/*
 * Converts text between UTF-8 std::string and QString and splits a field's text into lines.
 */
#include "model_text.h"

QString fromModel(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string toModel(const QString &text)
{
    return text.toStdString();
}

QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // Only one empty piece is dropped: a text ending in two line breaks keeps one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

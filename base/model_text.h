// Text between the controls and the model: the model holds UTF-8 std::string, the
// controls QString.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

QString fromModel(const std::string &text);
std::string toModel(const QString &text);

/// The lines of a multi-line field as a list control sees them: an empty field has none, a
/// final line break does not start another line, and a line ends before a "\r".
QStringList memoLines(const QString &text);

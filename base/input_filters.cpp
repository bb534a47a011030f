#include "input_filters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

class DigitFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Shortcuts (copy, paste, select all) are no typed characters, and neither are
            // the keys that move on to the next control or leave the dialog.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                key->key() == Qt::Key_Escape)
                return false;
            if (!DigitKeyOnly(key->text()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool DigitKeyOnly(const QString &typedText)
{
    if (typedText.isEmpty())
        return true; // cursor keys, Home, End and the like carry no text
    for (const QChar c : typedText) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        c == QLatin1Char('\b') || c == QLatin1Char('\r') ||
                        c == QLatin1Char('\n') || c == QChar(0x7f); // Delete
        if (!ok)
            return false;
    }
    return true;
}

void InstallDigitKeyOnly(QLineEdit *edit)
{
    edit->installEventFilter(new DigitFilter(edit));
}

void InstallDigitsOnly(QLineEdit *edit)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
}

bool LooksLikeEmailAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return address.match(text).hasMatch();
}

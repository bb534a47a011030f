#include "html_lexer.h"

#include "html_tokenizer.h"

#include <QApplication>
#include <QPalette>
#include <Qsci/qsciscintilla.h>

using castrel::html::TokenKind;

namespace {

constexpr int kStyleCount = static_cast<int>(TokenKind::UnknownTag) + 1;

} // namespace

THtmlLexer::THtmlLexer(QObject *parent) : QsciLexerCustom(parent)
{
}

const char *THtmlLexer::language() const
{
    return "HTML";
}

QString THtmlLexer::description(int style) const
{
    static const char *const names[kStyleCount] = {
        "Bracket",       "DefaultText",        "HtmlKeyword", "HtmlTag",   "HtmlComment",   "HtmlAttribute",
        "HtmlAttributeValue", "PerlScript",    "ScriptTag",   "ScriptContent", "SpecialChars", "UnknownTag",
    };
    if (style < 0 || style >= kStyleCount)
        return {};
    return QString::fromLatin1(names[style]);
}

QFont THtmlLexer::editorFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QColor THtmlLexer::defaultColor(int style) const
{
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    switch (static_cast<TokenKind>(style)) {
    case TokenKind::Bracket:
        return QColor(0, 0, 255);
    case TokenKind::HtmlKeyword:
    case TokenKind::HtmlTag:
        return QColor(0, 0, 128);
    case TokenKind::HtmlComment:
        return QColor(128, 128, 128);
    case TokenKind::HtmlAttribute:
    case TokenKind::PerlScript:
        return QColor(0, 128, 128);
    case TokenKind::HtmlAttributeValue:
        return QColor(0, 128, 0);
    case TokenKind::ScriptTag:
        return QColor(128, 0, 128);
    case TokenKind::SpecialChars:
        return QColor(255, 0, 255);
    case TokenKind::UnknownTag:
        return QColor(255, 0, 0);
    case TokenKind::DefaultText:
    case TokenKind::ScriptContent:
        break;
    }
    return windowText;
}

QColor THtmlLexer::defaultPaper(int) const
{
    // Every style, the script tag's "window colour" included, sits on the window colour.
    return QApplication::palette().color(QPalette::Base);
}

QFont THtmlLexer::defaultFont(int style) const
{
    QFont font = editorFont();
    switch (static_cast<TokenKind>(style)) {
    case TokenKind::Bracket:
    case TokenKind::HtmlKeyword:
    case TokenKind::ScriptTag:
        font.setBold(true);
        break;
    case TokenKind::HtmlTag:
    case TokenKind::HtmlComment:
        font.setItalic(true);
        break;
    default:
        break;
    }
    return font;
}

void THtmlLexer::styleText(int, int)
{
    QsciScintilla *ed = editor();
    if (!ed)
        return;
    const int length = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    QByteArray bytes(length + 1, '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
    bytes.resize(length);
    startStyling(0);
    for (const auto &token : castrel::html::TokenizeHtml(std::string_view(bytes.constData(), bytes.size())))
        setStyling(static_cast<int>(token.length), static_cast<int>(token.kind));
}

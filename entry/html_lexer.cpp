/*
 * Colours HTML source in a Scintilla editor by turning the tokenizer's TokenKind values directly
 * into style numbers. Scintilla asks for a range through styleText, which fetches the whole text
 * as bytes, tokenizes it and styles the tokens that touch the range. The colour and font methods
 * switch on the same numbers, so a kind added to TokenKind needs its place in them too. No tokens
 * are kept between calls.
 */
#include "html_lexer.h"

#include "html_tokenizer.h"

#include <QApplication>
#include <QPalette>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

using castrel::html::TokenKind;

namespace {

// Counts on UnknownTag being the last kind: its value 11 gives 12 styles. A kind added behind it
// would get no description.
constexpr int kStyleCount = static_cast<int>(TokenKind::UnknownTag) + 1;

} // namespace

HtmlLexer::HtmlLexer(QObject *parent) : QsciLexerCustom(parent) {}

const char *HtmlLexer::language() const
{
    return "HTML";
}

QString HtmlLexer::description(int style) const
{
    // The order must be that of TokenKind, because the style number is the index.
    static const char *const names[kStyleCount] = {
        "Bracket",     "DefaultText",   "HtmlKeyword",        "HtmlTag",
        "HtmlComment", "HtmlAttribute", "HtmlAttributeValue", "PerlScript",
        "ScriptTag",   "ScriptContent", "SpecialChars",       "UnknownTag",
    };
    if (style < 0 || style >= kStyleCount)
        return {};
    return QString::fromLatin1(names[style]);
}

QFont HtmlLexer::editorFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QColor HtmlLexer::defaultColor(int style) const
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

QColor HtmlLexer::defaultPaper(int) const
{
    // Every style, the script tag's "window colour" included, sits on the window colour.
    return QApplication::palette().color(QPalette::Base);
}

QFont HtmlLexer::defaultFont(int style) const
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

void HtmlLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed)
        return;
    // The tokens depend on everything before them (an open comment or script), so the
    // whole text is tokenized; only the requested range is styled, which keeps typing in
    // a long description quick.
    const int length = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    // SCI_GETTEXT also writes a terminating zero, hence the extra byte; the resize below takes it
    // off again so that it is not tokenized.
    QByteArray bytes(length + 1, '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                      bytes.data());
    bytes.resize(length);
    const auto tokens =
        castrel::html::TokenizeHtml(std::string_view(bytes.constData(), bytes.size()));
    // Finds the first token that ends behind start. With tokens 0 to 4 and 5 to 7 and start 5, the
    // first gives 0 + 5 <= 5 and is passed over, the second gives 8 <= 5 and is taken.
    auto first = std::lower_bound(tokens.begin(), tokens.end(), static_cast<std::size_t>(start),
                                  [](const castrel::html::Token &token, std::size_t position) {
                                      return token.start + token.length <= position;
                                  });
    if (first == tokens.end())
        return;
    // Styling begins at the token's own start, which may lie before the requested one. setStyling
    // then moves on by each length, which fits because the tokens have no gaps.
    startStyling(static_cast<int>(first->start));
    for (auto token = first; token != tokens.end() && token->start < static_cast<std::size_t>(end);
         ++token)
        setStyling(static_cast<int>(token->length), static_cast<int>(token->kind));
}

#include "xml_lexer.h"

#include "xml_highlight_tokenizer.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>

using namespace castrel;

XmlPreviewLexer::XmlPreviewLexer(QObject *parent) : QsciLexerCustom(parent)
{
    for (int style = 0; style < xsStyleCount; ++style) {
        setColor(defaultColor(style), style);
        setFont(defaultFont(style), style);
    }
}

const char *XmlPreviewLexer::language() const
{
    return "XML";
}

QString XmlPreviewLexer::description(int style) const
{
    switch (style) {
    case xsDefault:
        return tr("Text");
    case xsCData:
        return tr("CDATA-Abschnitt");
    case xsAttrName:
        return tr("Attributname");
    case xsAttrValue:
        return tr("Attributwert");
    case xsTag:
        return tr("Tag");
    case xsEntity:
        return tr("Entität");
    case xsKeyGrey:
        return tr("Spitze Klammer im Tag");
    case xsKeyEquals:
        return tr("Gleichheitszeichen");
    case xsKeyQuote:
        return tr("Anführungszeichen");
    default:
        return {};
    }
}

QColor XmlPreviewLexer::defaultColor(int style) const
{
    switch (style) {
    case xsCData:
    case xsKeyGrey:
        return QColor(128, 128, 128);
    case xsAttrName:
    case xsKeyEquals:
        return QColor(128, 0, 0);
    case xsAttrValue:
        return QColor(0, 0, 128);
    case xsTag:
        return QColor(0, 128, 128);
    case xsEntity:
        return QColor(255, 0, 255);
    case xsKeyQuote:
        return QColor(255, 0, 0);
    default:
        return QsciLexerCustom::defaultColor(style);
    }
}

QFont XmlPreviewLexer::defaultFont(int style) const
{
    QFont font = codeFont();
    font.setBold(style == xsAttrValue || style == xsTag || style == xsKeyQuote);
    return font;
}

QFont XmlPreviewLexer::codeFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

void XmlPreviewLexer::styleText(int start, int end)
{
    QsciScintilla *view = editor();
    if (!view || end <= start)
        return;
    // Start at the beginning of the line, in the state stored at the end of the line
    // before, so that regions spanning lines (CDATA, tags, values) carry on.
    long line = view->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                    static_cast<unsigned long>(start));
    const int lineStart = static_cast<int>(view->SendScintilla(
        QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    XmlHighlightState state;
    if (line > 0)
        state = XmlHighlightState::decode(static_cast<int>(view->SendScintilla(
            QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1))));

    const QByteArray bytes = view->bytes(lineStart, end);
    // bytes() adds a terminating NUL
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(end - lineStart));
    const auto runs = HighlightXml(text, state, [&](std::size_t, const XmlHighlightState &lineEnd) {
        view->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line),
                            static_cast<long>(lineEnd.encode()));
        ++line;
    });
    startStyling(lineStart);
    for (const XmlStyleRun &run : runs)
        setStyling(run.length, run.style);
}

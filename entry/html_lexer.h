// The colouring of HTML source in the description's code editor.
#pragma once

#include <Qsci/qscilexercustom.h>

/// Styles the whole text from the tokens of castrel::html::TokenizeHtml. Style numbers are
/// the TokenKind values; descriptions are short enough to restyle them in one pass.
class HtmlLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    explicit HtmlLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

    /// The editor font: Courier New 10 pt, or the machine's fixed-pitch face.
    static QFont editorFont();
};

// The code preview's XML highlighter for QScintilla, driven by the region and keyword rules
// of xml_highlight_tokenizer.h.
#pragma once

#include <Qsci/qscilexercustom.h>

class XmlPreviewLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    explicit XmlPreviewLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

    /// The font of the code view (a fixed-pitch face at 10 points).
    static QFont codeFont();
};

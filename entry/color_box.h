// A drop-down of named colours with a custom colour entry, as the text colour box.
#pragma once

#include <QColor>
#include <QComboBox>

#include <functional>

/// Lists the standard, extended and system colours by readable name, plus a first entry
/// "Benutzerdefiniert..." that asks for any colour. colorChosen is emitted only for a
/// choice of the user, never for SetCurrentColor.
class ColorBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorBox(QWidget *parent = nullptr);

    /// Selects the entry of `color`; a colour without entry becomes the custom entry's
    /// colour; an invalid colour selects nothing.
    void SetCurrentColor(const QColor &color);
    /// The custom entry's colour dialog; tests replace it.
    std::function<QColor(const QColor &initial)> customColorDialog;

signals:
    void colorChosen(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Each entry keeps its untranslated name so that a language change can rename it.
    static constexpr int SourceNameRole = Qt::UserRole + 1;
    void addColor(const char *name, const QColor &color);
    void setCustomColor(const QColor &color);
    void onActivated(int index);
};

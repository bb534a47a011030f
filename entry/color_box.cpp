/*
 * Fills a combo box with colours, where an entry carries a swatch icon, its translated name, the
 * colour as item data and the untranslated name under a role of its own. Entry 0 is the custom
 * colour and is treated apart from the fixed entries after it. A pick by the user runs through
 * onActivated, which may ask for a colour first, and ends in colorChosen. A selection by the
 * program runs through SetCurrentColor with signals blocked.
 */
#include "color_box.h"

#include <QApplication>
#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(color.isValid() ? color : QColor(Qt::white));
    // The one-pixel outline adds a column and a row, so 15 by 11 fills the whole 16 by 12 pixmap.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

ColorBox::ColorBox(QWidget *parent) : QComboBox(parent)
{
    customColorDialog = [this](const QColor &initial) {
        return QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), this,
                                      tr("Farbe wählen"));
    };
    setIconSize(QSize(16, 12));
    // This entry has to be added first, because the other methods address the custom colour as
    // index 0.
    addColor(QT_TR_NOOP("Benutzerdefiniert..."), QColor(Qt::black));

    // Standard colours.
    addColor(QT_TR_NOOP("Schwarz"), QColor(0, 0, 0));
    addColor(QT_TR_NOOP("Kastanienbraun"), QColor(128, 0, 0));
    addColor(QT_TR_NOOP("Grün"), QColor(0, 128, 0));
    addColor(QT_TR_NOOP("Olivgrün"), QColor(128, 128, 0));
    addColor(QT_TR_NOOP("Marineblau"), QColor(0, 0, 128));
    addColor(QT_TR_NOOP("Purpur"), QColor(128, 0, 128));
    addColor(QT_TR_NOOP("Blaugrün"), QColor(0, 128, 128));
    addColor(QT_TR_NOOP("Grau"), QColor(128, 128, 128));
    addColor(QT_TR_NOOP("Silber"), QColor(192, 192, 192));
    addColor(QT_TR_NOOP("Rot"), QColor(255, 0, 0));
    addColor(QT_TR_NOOP("Hellgrün"), QColor(0, 255, 0));
    addColor(QT_TR_NOOP("Gelb"), QColor(255, 255, 0));
    addColor(QT_TR_NOOP("Blau"), QColor(0, 0, 255));
    addColor(QT_TR_NOOP("Fuchsie"), QColor(255, 0, 255));
    addColor(QT_TR_NOOP("Aquamarin"), QColor(0, 255, 255));
    addColor(QT_TR_NOOP("Weiß"), QColor(255, 255, 255));
    // Extended colours.
    addColor(QT_TR_NOOP("Dollargrün"), QColor(192, 220, 192));
    addColor(QT_TR_NOOP("Himmelblau"), QColor(166, 202, 240));
    addColor(QT_TR_NOOP("Creme"), QColor(255, 251, 240));
    addColor(QT_TR_NOOP("Mittelgrau"), QColor(160, 160, 164));
    // System colours, as the desktop's palette has them now.
    const QPalette palette = QApplication::palette();
    addColor(QT_TR_NOOP("Fenster"), palette.color(QPalette::Base));
    addColor(QT_TR_NOOP("Fenstertext"), palette.color(QPalette::Text));
    addColor(QT_TR_NOOP("Schaltfläche"), palette.color(QPalette::Button));
    addColor(QT_TR_NOOP("Schaltflächentext"), palette.color(QPalette::ButtonText));
    addColor(QT_TR_NOOP("Markierung"), palette.color(QPalette::Highlight));
    addColor(QT_TR_NOOP("Markierter Text"), palette.color(QPalette::HighlightedText));
    addColor(QT_TR_NOOP("Deaktivierter Text"), palette.color(QPalette::Disabled, QPalette::Text));
    addColor(QT_TR_NOOP("Link"), palette.color(QPalette::Link));
    addColor(QT_TR_NOOP("Tooltip"), palette.color(QPalette::ToolTipBase));

    // Index 1 is "Schwarz", the first fixed colour; index 0 would start the box on the custom
    // entry.
    setCurrentIndex(1);
    connect(this, &QComboBox::activated, this, &ColorBox::onActivated);
}

void ColorBox::addColor(const char *name, const QColor &color)
{
    addItem(swatch(color), tr(name), color);
    // The byte array copies the name; changeEvent looks up the new translation with it.
    setItemData(count() - 1, QByteArray(name), SourceNameRole);
}

void ColorBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (int i = 0; i < count(); ++i)
            setItemText(i, tr(itemData(i, SourceNameRole).toByteArray().constData()));
    }
    QComboBox::changeEvent(event);
}

void ColorBox::setCustomColor(const QColor &color)
{
    setItemData(0, color);
    setItemIcon(0, swatch(color));
}

void ColorBox::SetCurrentColor(const QColor &color)
{
    const QSignalBlocker blocker(this);
    if (!color.isValid()) {
        setCurrentIndex(-1);
        return;
    }
    // The search skips the custom entry and takes the first match, so white gives "Weiß" even when
    // the palette's window colour is white too. Alpha counts in the comparison: a half-transparent
    // red does not match "Rot" and goes to the custom entry.
    for (int i = 1; i < count(); ++i) {
        if (itemData(i).value<QColor>() == color) {
            setCurrentIndex(i);
            return;
        }
    }
    setCustomColor(color);
    setCurrentIndex(0);
}

void ColorBox::onActivated(int index)
{
    if (index == 0) {
        const QColor chosen =
            customColorDialog ? customColorDialog(itemData(0).value<QColor>()) : QColor();
        // A cancelled dialog returns an invalid colour; the custom colour then stays as it was and
        // nothing is emitted.
        if (!chosen.isValid())
            return;
        setCustomColor(chosen);
    }
    emit colorChosen(itemData(index).value<QColor>());
}

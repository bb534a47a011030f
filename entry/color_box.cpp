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
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

TColorBox::TColorBox(QWidget *parent) : QComboBox(parent)
{
    customColorDialog = [this](const QColor &initial) {
        return QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), this,
                                      tr("Farbe wählen"));
    };
    setIconSize(QSize(16, 12));
    addItem(swatch(QColor(Qt::black)), tr("Benutzerdefiniert..."), QColor(Qt::black));

    // Standard colours.
    addColor(tr("Schwarz"), QColor(0, 0, 0));
    addColor(tr("Kastanienbraun"), QColor(128, 0, 0));
    addColor(tr("Grün"), QColor(0, 128, 0));
    addColor(tr("Olivgrün"), QColor(128, 128, 0));
    addColor(tr("Marineblau"), QColor(0, 0, 128));
    addColor(tr("Purpur"), QColor(128, 0, 128));
    addColor(tr("Blaugrün"), QColor(0, 128, 128));
    addColor(tr("Grau"), QColor(128, 128, 128));
    addColor(tr("Silber"), QColor(192, 192, 192));
    addColor(tr("Rot"), QColor(255, 0, 0));
    addColor(tr("Hellgrün"), QColor(0, 255, 0));
    addColor(tr("Gelb"), QColor(255, 255, 0));
    addColor(tr("Blau"), QColor(0, 0, 255));
    addColor(tr("Fuchsie"), QColor(255, 0, 255));
    addColor(tr("Aquamarin"), QColor(0, 255, 255));
    addColor(tr("Weiß"), QColor(255, 255, 255));
    // Extended colours.
    addColor(tr("Dollargrün"), QColor(192, 220, 192));
    addColor(tr("Himmelblau"), QColor(166, 202, 240));
    addColor(tr("Creme"), QColor(255, 251, 240));
    addColor(tr("Mittelgrau"), QColor(160, 160, 164));
    // System colours, as the desktop's palette has them now.
    const QPalette palette = QApplication::palette();
    addColor(tr("Fenster"), palette.color(QPalette::Base));
    addColor(tr("Fenstertext"), palette.color(QPalette::Text));
    addColor(tr("Schaltfläche"), palette.color(QPalette::Button));
    addColor(tr("Schaltflächentext"), palette.color(QPalette::ButtonText));
    addColor(tr("Markierung"), palette.color(QPalette::Highlight));
    addColor(tr("Markierter Text"), palette.color(QPalette::HighlightedText));
    addColor(tr("Deaktivierter Text"), palette.color(QPalette::Disabled, QPalette::Text));
    addColor(tr("Link"), palette.color(QPalette::Link));
    addColor(tr("Tooltip"), palette.color(QPalette::ToolTipBase));

    setCurrentIndex(1);
    connect(this, &QComboBox::activated, this, &TColorBox::onActivated);
}

void TColorBox::addColor(const QString &name, const QColor &color)
{
    addItem(swatch(color), name, color);
}

QColor TColorBox::CurrentColor() const
{
    return currentIndex() < 0 ? QColor() : currentData().value<QColor>();
}

void TColorBox::setCustomColor(const QColor &color)
{
    setItemData(0, color);
    setItemIcon(0, swatch(color));
}

void TColorBox::SetCurrentColor(const QColor &color)
{
    const QSignalBlocker blocker(this);
    if (!color.isValid()) {
        setCurrentIndex(-1);
        return;
    }
    for (int i = 1; i < count(); ++i) {
        if (itemData(i).value<QColor>() == color) {
            setCurrentIndex(i);
            return;
        }
    }
    setCustomColor(color);
    setCurrentIndex(0);
}

void TColorBox::onActivated(int index)
{
    if (index == 0) {
        const QColor chosen =
            customColorDialog ? customColorDialog(itemData(0).value<QColor>()) : QColor();
        if (!chosen.isValid())
            return;
        setCustomColor(chosen);
    }
    emit colorChosen(itemData(index).value<QColor>());
}

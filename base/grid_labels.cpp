/*
 * Measures the widest first-column label over all grids, then makes that the column's minimum
 * width in each.
 */
#include "grid_labels.h"

#include <QGridLayout>
#include <QWidget>

#include <algorithm>

void AlignGridLabels(const QList<QGridLayout *> &grids)
{
    int width = 0;
    for (QGridLayout *grid : grids) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem *item = grid->itemAtPosition(row, 0);
            // A spanning item is returned for both columns, which tells it apart.
            if (item && item->widget() && grid->itemAtPosition(row, 1) != item)
                width = std::max(width, item->widget()->sizeHint().width());
        }
    }
    for (QGridLayout *grid : grids)
        grid->setColumnMinimumWidth(0, width);
}

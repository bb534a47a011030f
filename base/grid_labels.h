// Labels in the first column of form grids, lined up across the grids of one page.
#pragma once

#include <QList>

class QGridLayout;

/// Starts the fields of every grid at one left edge, whatever the language makes of the
/// longest label (a label spanning the row does not count).
void AlignGridLabels(const QList<QGridLayout *> &grids);

// The way Tab goes through a window, for the places where Qt's own way stops short: inside
// the document area's inner window, and in date and time fields, where Tab would step
// through day, month and year first.
#pragma once

class QAbstractSpinBox;
class QWidget;

/// The control that Tab (forward) or Shift+Tab reaches from `from` in its window, across the
/// border of an inner window of a document area; null when there is no other.
QWidget *NextTabStop(QWidget *from, bool forward);
/// Gives that control the focus; false when there is none.
bool MoveFocusOn(QWidget *from, bool forward);
/// Lets Tab and Shift+Tab leave the field at once; the arrow keys move between its parts.
void LeaveOnTab(QAbstractSpinBox *field);

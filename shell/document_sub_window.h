// The inner window that holds the document in the main window's document area.
#pragma once

#include <QMdiSubWindow>

/// An inner window that Tab passes through: from its last control on to the panels and
/// tabs of the main window and back in, where Qt would keep the focus inside.
class DocumentSubWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit DocumentSubWindow(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

// The open dialog of "Öffnen": a file dialog that also takes a feed's web address typed
// or pasted into its file name.
#pragma once

#include <QFileDialog>

class OpenFeedDialog : public QFileDialog
{
    Q_OBJECT
public:
    OpenFeedDialog(QWidget *parent, const QString &caption);

    /// The chosen file, or the web address that was given instead; empty when none.
    QString chosen() const;

protected:
    void accept() override;

private:
    /// The address in the file name field, or empty when it holds none.
    QString typedAddress() const;
    void enableOpenForAddress();

    QString m_address;
};

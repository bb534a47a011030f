// The open dialog of "Öffnen": a file dialog that also takes a feed's web address, or a
// file's whole path, typed or pasted into its file name.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

class OpenFeedDialog : public QFileDialog
{
    Q_OBJECT
public:
    OpenFeedDialog(QWidget *parent, const QString &caption);

    /// The chosen file, or the web address that was given instead; empty when none.
    QString chosen() const;

protected:
    void accept() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The address in the file name field, or empty when it holds none.
    QString typedAddress() const;
    /// The existing file whose absolute path (or ~/ path, or file: address) is in the file
    /// name field, or empty.
    QString typedFile() const;
    void enableOpenForAddress();

    QString m_address;
    QString m_file;
    QPointer<QLineEdit> m_hookedEdit;
};

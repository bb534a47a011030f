// "Vom FTP-Server öffnen": a profile, its folders browsed, and the feed chosen from them.
#pragma once

#include "settings/ftp_profiles.h"
#include "transfer/remote_listing.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class OpenFromFtpDialog;
}
class QTreeWidgetItem;

/// Whether a file name ends as the feed files the open dialogs offer (.xml, .rss, .atom, .rdf).
bool IsFeedFileName(const QString &name);

class OpenFromFtpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OpenFromFtpDialog(const QString &profileName, QWidget *parent = nullptr);
    ~OpenFromFtpDialog() override;

    /// The chosen profile, with whatever trust the user gave it while browsing.
    const FtpProfile &profile() const;
    /// The chosen file's path on the server.
    QString remotePath() const;
    /// Whether the listing holds a non-empty archive of the chosen feed.
    bool hasArchive() const;

    /// Lists the folder in the folder field; false when the listing failed.
    bool Refresh();
    /// Selects the listed entry of that name.
    void SelectEntry(const QString &name);

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadProfiles(const QString &select);
    void cbProfileChange();
    void btnOpenFTPProfilesClick();
    void btnFolderUpClick();
    void lvRemoteFilesDblClick(QTreeWidgetItem *item);
    void fillList();
    const castrel::RemoteEntry *selectedEntry() const;
    void updateButtons();

    std::unique_ptr<Ui::OpenFromFtpDialog> m_ui;
    QList<FtpProfile> m_profiles;
    std::vector<castrel::RemoteEntry> m_entries;
    QString m_listedFolder;
    bool m_listedOnce = false;
};

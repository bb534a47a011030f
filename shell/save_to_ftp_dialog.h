// "Auf FTP-Server speichern": the profile and the name the document gets on the server.
#pragma once

#include "settings/ftp_profiles.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SaveToFtpDialog;
}

class SaveToFtpDialog : public QDialog
{
    Q_OBJECT
public:
    /// name: the file name offered; profileName: the profile preselected.
    SaveToFtpDialog(const QString &name, const QString &profileName, bool hasArchive,
                    QWidget *parent = nullptr);
    ~SaveToFtpDialog() override;

    /// The chosen profile (valid after OK).
    const FtpProfile &profile() const;
    QString remoteName() const;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadProfiles(const QString &select);
    void cbProfileChange();
    void btnOpenFTPProfilesClick();
    void updateTexts();

    std::unique_ptr<Ui::SaveToFtpDialog> m_ui;
    QList<FtpProfile> m_profiles;
    bool m_hasArchive = false;
};

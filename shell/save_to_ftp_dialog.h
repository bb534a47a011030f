// "Auf FTP-Server speichern": the profile and the name the document gets on the server.
#pragma once

#include "settings/ftp_profiles.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSaveToFtp;
}

class TfrmSaveToFtp : public QDialog
{
    Q_OBJECT
public:
    /// name: the file name offered; profileName: the profile preselected.
    TfrmSaveToFtp(const QString &name, const QString &profileName, bool hasArchive,
                  QWidget *parent = nullptr);
    ~TfrmSaveToFtp() override;

    /// The chosen profile (valid after OK).
    const TFtpProfile &profile() const;
    QString remoteName() const;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadProfiles(const QString &select);
    void cbProfileChange();
    void btnOpenFTPProfilesClick();
    void updateTexts();

    std::unique_ptr<Ui::TfrmSaveToFtp> m_ui;
    QList<TFtpProfile> m_profiles;
    bool m_hasArchive = false;
};

// "Profile verwalten": adding, editing, copying and deleting the servers a user publishes to.
#pragma once

#include "ftp_profiles.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FtpProfilesDialog;
}

class FtpProfilesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FtpProfilesDialog(QWidget *parent = nullptr);
    ~FtpProfilesDialog() override;

    /// The profiles as edited so far.
    const QList<FtpProfile> &profiles() const { return m_profiles; }
    /// Selects the profile of that name, if there is one.
    void SelectProfile(const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private:
    void lbProfilesCurrentRowChanged(int row);
    void btnAddProfileClick();
    void btnCopyProfileClick();
    void btnDeleteProfileClick();
    void cbProtocolChange(int index);
    void btnChooseKeyFileClick();
    void btnTestConnectionClick();
    void btnResetTrustClick();
    void btnOKClick();
    void controlsToProfile();
    void profileToControls();
    void setupFingerprintBox();
    void updateListText(int row);
    void updateControlStates();
    void updateTrustText();
    QString uniqueName(const QString &base) const;

    std::unique_ptr<Ui::FtpProfilesDialog> m_ui;
    QList<FtpProfile> m_profiles;
    int m_current = -1;
    bool m_loading = false;
};

/// Shows the dialog modally; true when the user saved the profiles with OK.
bool ShowFtpProfilesDialog(QWidget *parent, const QString &selectName = QString());

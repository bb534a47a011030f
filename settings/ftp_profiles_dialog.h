// "Profile verwalten": adding, editing, copying and deleting the servers a user publishes to.
#pragma once

#include "ftp_profiles.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFtpProfiles;
}

class TfrmFtpProfiles : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFtpProfiles(QWidget *parent = nullptr);
    ~TfrmFtpProfiles() override;

    /// The profiles as edited so far.
    const QList<TFtpProfile> &profiles() const { return m_profiles; }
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

    std::unique_ptr<Ui::TfrmFtpProfiles> m_ui;
    QList<TFtpProfile> m_profiles;
    int m_current = -1;
    bool m_loading = false;
};

/// Shows the dialog modally; true when the user saved the profiles with OK.
bool ShowFtpProfilesDialog(QWidget *parent, const QString &selectName = QString());

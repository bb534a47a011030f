// The settings dialog: default format, start page, proxy, the directories' addresses and
// external programs.
#pragma once

#include "directory_addresses.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TfrmSettings;
}

class TfrmSettings : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget *parent = nullptr);
    ~TfrmSettings() override;

    /// Settings → controls; runs at every showing.
    void SettingsToControls();
    /// Controls → Settings.
    void ControlsToSettings();
    /// Selects the page with this object name ("tsGeneral", "tsConnections", "tsExtTools").
    void SelectPage(const QString &pageName);

    /// The one dialog of the running program (created at start).
    static TfrmSettings *instance();
    static void setInstance(TfrmSettings *dialog);
    /// Test hook standing in for the template's file dialog: the chosen path, empty for cancel.
    static std::function<QString()> &feedTemplateFileHook();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void btnOKClick();
    void chbProxyClick();
    void editProxyPortChange(const QString &text);
    void btnChooseExtRecorderClick();
    void btnChooseExtPlayerClick();
    void btnDeleteFeedTemplateClick();
    void btnOpenFeedTemplateClick();
    void applyValidatorChoice();
    QString chooseProgram();
    void btnDefaultDirectoriesClick();
    void showDirectoryAddresses(const DirectoryAddresses &addresses);
    DirectoryAddresses directoryAddressesInControls() const;
    /// False, after telling the user, when a field holds no http(s) address.
    bool directoryAddressesValid();
    void saveDirectoryAddresses();

    std::unique_ptr<Ui::TfrmSettings> m_ui;
    /// The addresses as read when the dialog was shown: unchanged ones are not written back.
    DirectoryAddresses m_shownDirectories;
};

/// Shows the settings dialog modally on a page; returns true on OK.
bool ShowSettingsDialog(QWidget *parent, const QString &pageName);

// The servers a user publishes to ("FTP-Profile"), kept in the settings store with their
// passwords protected like the proxy password.
#pragma once

#include "transfer/transfer_address.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;

/// One server with its login, its folders and the trust the user gave it.
struct FtpProfile
{
    QString Name;
    castrel::TransferProtocol Protocol = castrel::TransferProtocol::Ftp;
    QString Host;
    int Port = 21;
    QString User;
    QString Password; ///< stored protected, never in clear text
    QString KeyFile;  ///< SFTP: private key instead of the password (which then unlocks it)
    QString FeedFolder;
    QString MediaFolder;
    QString MediaURL; ///< the public web address of MediaFolder
    bool Passive = true;
    /// Tell Podcast Index after each publish to this server that the feed changed.
    bool NotifyPodcastIndex = false;
    /// The certificate or host key the user accepted for this server.
    QString AcceptedFingerprint;

    /// The server for a transfer: the user's OpenSSH known_hosts counts for SFTP as well.
    castrel::TransferServer Server() const;
    /// "Name (protocol://host)" as lists show it.
    QString DisplayText() const;
};

/// All stored profiles, in their order.
QList<FtpProfile> LoadFtpProfiles();
/// Replaces the stored profiles; throws std::runtime_error with a message for the user.
void SaveFtpProfiles(const QList<FtpProfile> &profiles);
/// Fills a profile chooser with the profiles' display texts (each with its name as item
/// data) and selects the one named, else the first; none when there are no profiles.
void FillFtpProfileBox(QComboBox *box, const QList<FtpProfile> &profiles, const QString &select);
/// The profile the chooser shows, or an empty one when it shows none.
const FtpProfile &ChosenFtpProfile(const QComboBox *box, const QList<FtpProfile> &profiles);
/// The profile of that name, or null.
std::optional<FtpProfile> FindFtpProfile(const QString &name);
/// Stores a changed profile under its name (the trust the user just gave, for one).
void UpdateFtpProfile(const FtpProfile &profile);

/// The profile last used for a transfer, preselected next time.
QString LastFtpProfile();
void SetLastFtpProfile(const QString &name);

/// The protocol's texts in the store and in the dialog.
QString ProtocolText(castrel::TransferProtocol protocol);

// The "Upload-Assistent": fills the enclosure fields from the local media file that will
// be uploaded, so that size, type and length are measured instead of typed.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class UploadAssistant;
}

/// What a media file says about itself.
struct MediaFileInfo
{
    qint64 size = -1; ///< bytes, -1 when the file could not be read
    QString mimeType; ///< from the content, the file name only when the content says nothing
    QString duration; ///< "HH:MM:SS" from the audio or video header, empty when unknown
    QString error;    ///< why the file could not be read, empty on success
};

/// Size, MIME type and playing time of the file at `path`.
MediaFileInfo ReadMediaFileInfo(const QString &path);
/// Seconds as "HH:MM:SS" (hours grow past two digits when needed).
QString FormatDuration(qint64 seconds);
/// The address of `fileName` in the folder at `folderUrl` ("" when the folder is empty).
QString UploadUrl(const QString &folderUrl, const QString &fileName);

class UploadAssistant : public QDialog
{
    Q_OBJECT

public:
    explicit UploadAssistant(bool podcast, QWidget *parent = nullptr);
    ~UploadAssistant() override;

    /// Reads the file and shows what was found (the browse button calls this too).
    void SetMediaFile(const QString &path);
    void SetFolderUrl(const QString &url);

    const MediaFileInfo &Result() const { return m_info; }
    /// The enclosure address offered: the folder address plus the file name.
    QString Url() const;

    void accept() override;

    /// Uploads the media file to the media folder of the chosen profile, then takes the
    /// profile's web address for the enclosure. False when cancelled or failed.
    bool Upload();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void browse();
    void updateUrl();
    void loadUploadProfiles();
    void updateUploadButton();
    /// Grows the dialog so that wrapped result lines show in full.
    void fitHeight();
    /// Shows a line about the upload above the results, green or red.
    void showMessage(const QString &text, bool good);

    std::unique_ptr<Ui::UploadAssistant> m_ui;
    MediaFileInfo m_info;
    QString m_path;
    bool m_notUploaded = false; ///< the last upload of the chosen file failed or was cancelled
};

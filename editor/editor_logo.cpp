// The feed logo: downloading it for the preview and reading its size.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/browser.h"
#include "base/message_box.h"
#include "base/network.h"
#include "model/check_values.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>

namespace {

/// The temporary file's extension comes only from the last segment of the URL's path,
/// letters and digits only, so that no address can name a file outside the folder.
QString logoExtension(const QString &urlText)
{
    // For "/img/logo.png?v=2" QUrl leaves the query out of the path, the last segment is
    // "logo.png" and the result is ".png". A path without a slash gives -1 + 1 = 0 and is taken
    // whole.
    const QUrl url(urlText);
    const QString path = url.path();
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = static_cast<int>(segment.lastIndexOf(QLatin1Char('.')));
    if (dot < 0)
        return {};
    const QString ext = segment.mid(dot + 1);
    // The anchors make the whole extension match, not just a part of it. "logo." leaves an empty
    // extension, which fails the minimum of one character and gives an empty string.
    static const QRegularExpression alnum(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    return alnum.match(ext).hasMatch() ? QLatin1Char('.') + ext : QString();
}

} // namespace

// Runs from download to preview in one call. Each failure shows its message and returns before the
// label is touched, so an earlier preview and its "logoSize" stay as they were.
void TfrmEditor::btnGetFeedLogoClick()
{
    const QString urlText = m_ui->editFeedLogoURL->text();
    if (urlText.isEmpty())
        return;
    const QString dir = GetTempDirectory();
    const QString fileName = dir + QStringLiteral("tmplogo") + logoExtension(urlText);
    const QUrl url = QUrl::fromUserInput(urlText);
    QNetworkReply *reply = SharedNetwork().get(MakeNetworkRequest(url));
    const NetworkResult result = WaitForReply(reply, this);
    if (!result.finished || result.error != QNetworkReply::NoError) {
        MessageBox::showError(this, result.errorString);
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MessageBox::showError(this, tr("Die Datei \"%1\" kann nicht angelegt werden: %2")
                                        .arg(fileName, file.errorString()));
        return;
    }
    file.write(result.body);
    // Closing flushes the buffered bytes, which must be on disk before the reader opens the file
    // by its name.
    file.close();
    QImageReader reader(fileName);
    // The bytes decide the format, not the extension, so a PNG served as "logo.jpg" or without an
    // extension is still read.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // The picture is in memory by now. Removing the file before the null check covers the failed
    // read as well.
    QFile::remove(fileName);
    if (image.isNull()) {
        MessageBox::showError(
            this, tr("Das Logo kann nicht angezeigt werden: %1").arg(reader.errorString()));
        return;
    }
    // The preview shows the whole picture, made smaller where it would not fit; the size
    // of the picture itself stays known for "Größe auslesen".
    const QSize room = m_ui->imgFeedLogo->contentsRect().size();
    QPixmap preview = QPixmap::fromImage(image);
    // Only ever shrinks: in a room of 200 × 100 a picture of 400 × 100 becomes 200 × 50, while one
    // of 50 × 50 keeps its size.
    if (preview.width() > room.width() || preview.height() > room.height())
        preview = preview.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ui->imgFeedLogo->setPixmap(preview);
    // Takes the size from image, not from the shrunken preview. btnGetFeedLogoSizeClick() reads
    // the property under this same name.
    m_ui->imgFeedLogo->setProperty("logoSize", image.size());
}

// Scales down only, keeping the aspect ratio. With limits of 100 × 300, say, 400 × 200 becomes 100
// × 50. A picture of 1000 × 2 would come out as 100 × 0, so expandedTo() lifts it to 100 × 1.
QSize LargestLogoSize(QSize picture)
{
    if (picture.width() <= castrel::kMaxLogoWidth && picture.height() <= castrel::kMaxLogoHeight)
        return picture;
    return picture.scaled(castrel::kMaxLogoWidth, castrel::kMaxLogoHeight, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

void TfrmEditor::btnGetFeedLogoSizeClick()
{
    const QSize picture = m_ui->imgFeedLogo->property("logoSize").toSize();
    // A property that was never set converts to an invalid QSize, so this also catches the click
    // before the first download.
    if (m_ui->imgFeedLogo->pixmap().isNull() || !picture.isValid()) {
        MessageBox::information(this,
                                tr("Sie müssen erst das Logo herunterladen, damit die Größe "
                                   "ausgelesen werden kann!"),
                                QMessageBox::Ok);
        return;
    }
    const QSize size = LargestLogoSize(picture);
    m_ui->editFeedLogoWidth->setText(QString::number(size.width()));
    m_ui->editFeedLogoHeight->setText(QString::number(size.height()));
    if (size != picture)
        MessageBox::information(
            this,
            tr("Das Logo ist %1 × %2 Pixel groß. RSS erlaubt höchstens %3 × %4 Pixel; "
               "eingetragen ist die größte Größe mit demselben Seitenverhältnis, %5 × %6 Pixel. "
               "Feedreader zeigen das Logo in dieser Größe.")
                .arg(picture.width())
                .arg(picture.height())
                .arg(castrel::kMaxLogoWidth)
                .arg(castrel::kMaxLogoHeight)
                .arg(size.width())
                .arg(size.height()),
            QMessageBox::Ok);
}

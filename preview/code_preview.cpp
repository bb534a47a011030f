/*
 * Presents a feed as source text and as a page in a web view. showFeed comes first: it parses the
 * text into m_previewParser, remembers the preview file and fills both pages. From then on a
 * stylesheet name becomes an address in styleSheetReference, and renderCopy puts it into the
 * parsed copy, overwrites the preview file and loads it; previewReference first swaps a web
 * address for a local copy. m_feedStyleSheet keeps the feed's own stylesheet meanwhile, so a trial
 * can be undone. The HTML export reads the finished page back asynchronously.
 */
#include "code_preview.h"

#include "ui_preview_code_preview.h"

#include "base/mnemonics.h"

#include "base/app_paths.h"
#include "base/message_box.h"
#include "base/network.h"
#include "preview_page.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <exception>

// Stands outside any namespace, because Q_INIT_RESOURCE does not work inside one. The call
// registers resources that are linked in from a static library.
static void initPreviewResources()
{
    Q_INIT_RESOURCE(preview);
}

namespace {

// Lines split at CR, LF or CR LF; a line break at the very end does not start another line.
QStringList splitLines(const QString &text)
{
    // CR LF comes first so that the pair counts as one break; with CR first it would add an empty
    // line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Empty text splits into one empty string and so gives no lines. Text ending in two breaks
    // keeps one blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

TfrmCodePreview::TfrmCodePreview(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmCodePreview>())
{
    initPreviewResources();
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_ui->PreviewBrowser->setPage(new PreviewPage(m_ui->PreviewBrowser));
    connect(m_ui->PreviewBrowser, &QWebEngineView::loadFinished, this,
            &TfrmCodePreview::translateXmlViewerHeader);

    connect(m_ui->ViewPageControl, &QTabWidget::currentChanged, this,
            &TfrmCodePreview::ViewPageControlChange);
    connect(m_ui->btnCodeProof, &QPushButton::clicked, this, &TfrmCodePreview::btnCodeProofClick);
    connect(m_ui->btnShowStyleSheet, &QPushButton::clicked, this, &TfrmCodePreview::ShowStyleSheet);
    connect(m_ui->btnExportToHTML, &QPushButton::clicked, this,
            &TfrmCodePreview::btnExportToHTMLClick);
    connect(m_ui->OKButton, &QPushButton::clicked, this, &TfrmCodePreview::OKButtonClick);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTemplatesDir(defaultTemplatesDir());
    setStyleSheetLabel(QString());
    // currentChanged does not fire for the page that is open from the start, so the button's
    // visibility is set by hand.
    ViewPageControlChange();
}

TfrmCodePreview::~TfrmCodePreview()
{
    // Stop the view reading the file before it goes.
    m_ui->PreviewBrowser->stop();
    if (!m_previewFile.isEmpty())
        QFile::remove(m_previewFile);
    if (!m_fetchedStyleSheet.isEmpty())
        QFile::remove(m_fetchedStyleSheet);
}

QString TfrmCodePreview::defaultTemplatesDir()
{
    const QString folder = AppDataDir() + QLatin1Char('/');
    //: The stylesheet templates beside the program; a language module names the folder of
    //: its own copies, whose names and texts are in its language.
    const QString translated = folder + tr("Templates/");
    if (QFileInfo(translated).isDir())
        return translated;
    return folder + QStringLiteral("Templates/");
}

QStringList TfrmCodePreview::templateNames(const QString &dir)
{
    QStringList names;
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.xsl")},
                                                        QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        // QDir name filters ignore letter case by default, so X.XSL gets this far. It is dropped
        // because ShowStyleSheet rebuilds the file name with a lower-case .xsl. completeBaseName
        // cuts just the last suffix: a.b.xsl is listed as a.b.
        if (file.suffix() == QLatin1String("xsl"))
            names << file.completeBaseName();
    }
    return names;
}

void TfrmCodePreview::setTemplatesDir(const QString &dir)
{
    m_templatesDir = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    m_ui->cbStylesheet->clear();
    // Index 0 has to stay the entry for no template: ShowStyleSheet takes a higher index as a file
    // name, and changeEvent translates the text of item 0.
    m_ui->cbStylesheet->addItem(tr("Standard"));
    m_ui->cbStylesheet->addItems(templateNames(m_templatesDir));
    m_ui->cbStylesheet->setCurrentIndex(0);
}

QString TfrmCodePreview::codeText(const std::string &xml)
{
    QString text;
    for (const QString &line :
         splitLines(QString::fromUtf8(xml.data(), static_cast<qsizetype>(xml.size()))))
        text += line + QStringLiteral("\r\n");
    return text;
}

QString TfrmCodePreview::styleSheetReference(const QString &styleSheet, const QString &feedFileName)
{
    // Anything with a scheme (http:, https:, file:, ...) is an address already. A single
    // letter before the colon would be a Windows drive, which is a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    if (styleSheet.isEmpty() || scheme.match(styleSheet).hasMatch())
        return styleSheet;
    if (QDir::isAbsolutePath(styleSheet))
        return QUrl::fromLocalFile(styleSheet).toString(QUrl::FullyEncoded);
    // A feed saved as /feeds/news.xml that names style.xsl gets the file address of
    // /feeds/style.xsl.
    if (!feedFileName.isEmpty())
        return QUrl::fromLocalFile(QFileInfo(feedFileName).absoluteDir().filePath(styleSheet))
            .toString(QUrl::FullyEncoded);
    // A relative name in an unsaved feed has no folder to refer to; showFeed sees it unchanged and
    // loads the file as it is.
    return styleSheet;
}

QByteArray TfrmCodePreview::htmlExportBytes(const QString &html)
{
    QString text;
    for (const QString &line : splitLines(html))
        text += line + QStringLiteral("\r\n");
    QByteArray bytes;
    bytes.reserve(2 + 2 * text.size());
    bytes.append('\xFF').append('\xFE');
    // Splitting the units by hand keeps the byte order the same on any machine: U+20AC becomes AC
    // 20. Characters beyond U+FFFF pass as their two surrogates.
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(static_cast<char>(unit & 0xFF)).append(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// m_previewFile has to be set before anything is rendered, since renderCopy writes to it and
// previewReference stores its copy beside it.
void TfrmCodePreview::showFeed(const std::string &xml, const QString &previewFile,
                               bool stylesheetPage, const QString &feedFileName)
{
    m_previewFile = previewFile;
    m_feedFileName = feedFileName;
    m_previewParser.Clear();
    m_feedStyleSheet.clear();
    if (m_previewParser.OpenData(xml) == 0)
        m_feedStyleSheet = QString::fromStdString(m_previewParser.Items(0).FeedInfos().StyleSheet);
    setStyleSheetLabel(m_feedStyleSheet);

    m_ui->pmemoCode->setText(codeText(xml));
    // OKButtonClick asks this flag whether the text was edited, so filling the view must not
    // count.
    m_ui->pmemoCode->setModified(false);

    // The preview file carries the stylesheet as written. One given relative to the feed
    // would be looked for beside the preview file and one on the web is not loaded into a
    // local file, so the copy is written again with a reference the view can follow. A
    // fetch from the web waits until the stylesheet page is shown.
    const QString reference = styleSheetReference(m_feedStyleSheet, m_feedFileName);
    const bool fromWeb = reference.startsWith(QLatin1String("http://")) ||
                         reference.startsWith(QLatin1String("https://"));
    m_feedStyleSheetPending = fromWeb && !stylesheetPage;
    // A web stylesheet is rendered now if its page opens; otherwise ViewPageControlChange does it
    // later. A relative name that became a file address differs from m_feedStyleSheet and is
    // rendered too. An empty name or a file address compares equal and loads directly.
    if (!m_feedStyleSheetPending && (fromWeb || reference != m_feedStyleSheet))
        renderCopy(reference);
    else
        loadPreviewFile();

    m_ui->ViewPageControl->setCurrentWidget(stylesheetPage ? m_ui->BrowserTabSheet
                                                           : m_ui->CodeTabSheet);
    // setCurrentWidget sends no signal if that page is already current, so the update is called
    // directly.
    ViewPageControlChange();
}

void TfrmCodePreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_ui->pmemoCode->setCursorPosition(0, 0);
    m_ui->pmemoCode->ensureCursorVisible();
}

void TfrmCodePreview::ViewPageControlChange()
{
    m_ui->btnCodeProof->setVisible(m_ui->ViewPageControl->currentWidget() == m_ui->CodeTabSheet);
    if (m_feedStyleSheetPending &&
        m_ui->ViewPageControl->currentWidget() == m_ui->BrowserTabSheet) {
        // Cleared before rendering, so a page change during the fetch does not start another.
        // After a failed fetch, ShowStyleSheet can try again.
        m_feedStyleSheetPending = false;
        renderCopy(styleSheetReference(m_feedStyleSheet, m_feedFileName));
    }
}

QString TfrmCodePreview::previewReference(const QString &reference)
{
    if (!reference.startsWith(QLatin1String("http://")) &&
        !reference.startsWith(QLatin1String("https://")))
        return reference;
    // One address is remembered, since a new fetch overwrites the same copy: going from A to B and
    // back to A fetches three times.
    if (reference == m_fetchedFrom && QFileInfo::exists(m_fetchedStyleSheet))
        return QUrl::fromLocalFile(m_fetchedStyleSheet).toString(QUrl::FullyEncoded);
    const NetworkResult result =
        WaitForReply(SharedNetwork().get(MakeNetworkRequest(QUrl(reference))), this);
    if (!result.finished || result.status != 200 || result.body.isEmpty())
        return reference; // the view then shows what it makes of the address
    const QString copy =
        QFileInfo(m_previewFile).absolutePath() + QStringLiteral("/kvt_preview_stylesheet.xsl");
    // QSaveFile replaces the old copy at commit. If writing fails, the earlier stylesheet is still
    // there and m_fetchedFrom still names its address.
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(result.body) != result.body.size() ||
        !file.commit())
        return reference;
    m_fetchedStyleSheet = copy;
    m_fetchedFrom = reference;
    return QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
}

bool TfrmCodePreview::renderCopy(const QString &reference)
{
    if (m_previewParser.Count() == 0)
        return false;
    castrel::TParser &copy = m_previewParser.Items(0);
    copy.FeedInfos().StyleSheet = previewReference(reference).toStdString();
    try {
        copy.SaveToFile(m_previewFile.toStdString());
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    loadPreviewFile();
    return true;
}

void TfrmCodePreview::btnCodeProofClick(bool checked)
{
    if (checked) {
        m_ui->pmemoCode->setReadOnly(true);
        return;
    }
    const auto answer = MessageBox::warning(
        this,
        tr("Nur Experten sollten den Schreibschutz entfernen, da eine fehlerhafte Änderung im Code "
           "Ihren Feed unbrauchbar machen könnte!"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        m_ui->pmemoCode->setReadOnly(false);
    } else {
        // The click has already released the button, so it is pressed again here. setChecked does
        // not emit clicked, so this handler is not entered a second time.
        m_ui->btnCodeProof->setChecked(true);
        m_ui->pmemoCode->setReadOnly(true);
    }
}

void TfrmCodePreview::OKButtonClick()
{
    if (m_ui->pmemoCode->isModified())
        MessageBox::information(
            this,
            tr("Ihr Feed muss nun zuerst abgespeichert werden und danach neu geöffnet werden"));
    accept();
}

void TfrmCodePreview::setStyleSheetLabel(const QString &text)
{
    m_styleSheetLabel = text;
    const QString shown = text.isEmpty() ? tr("Standard") : text;
    m_ui->lblStyleSheetFileName->setText(shown);
    m_ui->lblStyleSheetFileName->setToolTip(shown);
}

void TfrmCodePreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi sets the texts from the form, so the label has to follow it. The first
        // combo box entry was added in code and is translated by hand; the others are file names.
        m_ui->retranslateUi(this);
        setStyleSheetLabel(m_styleSheetLabel);
        if (m_ui->cbStylesheet->count() > 0)
            m_ui->cbStylesheet->setItemText(0, tr("Standard"));
    }
    QDialog::changeEvent(event);
}

// A feed without stylesheet shows as the engine's XML tree, whose header line the engine
// writes in English whatever the interface language: it is replaced by our own text.
void TfrmCodePreview::translateXmlViewerHeader(bool ok)
{
    if (!ok)
        return;
    const QString text =
        tr("Diese XML-Datei nennt kein Stylesheet. Der Dokumentbaum wird unten angezeigt.");
    // JSON does the quoting, so quotes or backslashes in a translation cannot break the script.
    // The array is the container of the JSON document; the script takes the text out with [0].
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The id belongs to the engine's XML tree view. A page rendered through a stylesheet normally
    // lacks it and stays untouched.
    m_ui->PreviewBrowser->page()->runJavaScript(
        QStringLiteral("(function (text) {"
                       "  if (!document.getElementById('webkit-xml-viewer-source-xml'))"
                       "    return;"
                       "  var header = document.querySelector('div.header > span');"
                       "  if (header)"
                       "    header.textContent = text;"
                       "})(%1[0]);")
            .arg(QString::fromUtf8(quoted)),
        QWebEngineScript::ApplicationWorld);
}

void TfrmCodePreview::loadPreviewFile()
{
    if (!m_previewFile.isEmpty())
        m_ui->PreviewBrowser->setUrl(QUrl::fromLocalFile(m_previewFile));
}

void TfrmCodePreview::ShowStyleSheet()
{
    if (m_previewParser.Count() == 0)
        return;
    // The first item is "Standard" whatever the templates are called.
    QString reference;
    if (m_ui->cbStylesheet->currentIndex() > 0) {
        const QString path =
            m_templatesDir + m_ui->cbStylesheet->currentText() + QStringLiteral(".xsl");
        setStyleSheetLabel(path);
        reference = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    } else if (!m_feedStyleSheet.isEmpty()) {
        setStyleSheetLabel(m_feedStyleSheet);
        reference = styleSheetReference(m_feedStyleSheet, m_feedFileName);
    } else {
        setStyleSheetLabel(QString());
    }
    // Called for an empty reference too: that takes a template applied earlier out of the copy
    // again.
    renderCopy(reference);
}

void TfrmCodePreview::btnExportToHTMLClick()
{
    QFileDialog dialog(this, tr("Als HTML-Datei speichern unter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setNameFilters({tr("HTML-Dateien (*.htm *.html)"), tr("Alle Dateien (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportToHTML(dialog.selectedFiles().constFirst());
}

void TfrmCodePreview::ExportToHTML(const QString &fileName)
{
    // runJavaScript calls back later, possibly after the dialog is gone. The pointer is then null,
    // and neither a file nor a signal follows. fileName is captured by value because the caller's
    // string may be gone too.
    QPointer<TfrmCodePreview> self(this);
    m_ui->PreviewBrowser->page()->runJavaScript(
        QStringLiteral("document.documentElement ? document.documentElement.outerHTML : ''"),
        QWebEngineScript::ApplicationWorld, [self, fileName](const QVariant &result) {
            if (!self)
                return;
            QSaveFile file(fileName);
            bool ok = file.open(QIODevice::WriteOnly);
            if (ok) {
                // The result of write is not needed: QSaveFile remembers a write error and commit
                // then fails. An existing file keeps its content until commit succeeds.
                file.write(htmlExportBytes(result.toString()));
                ok = file.commit();
            }
            if (!ok)
                MessageBox::showError(
                    self, tr("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
            emit self->htmlExported(fileName, ok);
        });
}

// TfrmCodePreview: the feed as the XML text that saving writes, highlighted, and the same
// feed rendered through an XSL stylesheet, with an HTML export of the rendering. Works on a
// copy of the feed and hands nothing back.
#pragma once

#include "model/feed_parser.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace Ui {
class TfrmCodePreview;
}

class TfrmCodePreview : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCodePreview(QWidget *parent = nullptr);
    /// Deletes the preview file.
    ~TfrmCodePreview() override;

    /// Fills the dialog from the feed's XML as saving writes it (UTF-8): reads the copy,
    /// shows the stylesheet name and the code, loads the preview file (already written by
    /// the caller) and selects the page. feedFileName is where the feed is saved, if it is,
    /// for stylesheets given relative to the feed.
    void showFeed(const std::string &xml, const QString &previewFile, bool stylesheetPage,
                  const QString &feedFileName = {});

    /// "Anzeigen": applies the selected stylesheet to the copy and renders it.
    void ShowStyleSheet();
    /// Writes what the browser shows to the file (UTF-16 LE with BOM, CR LF); the result
    /// arrives with htmlExported, failures are also shown in the error box.
    void ExportToHTML(const QString &fileName);

    /// The folder the templates are listed from (the program's "Templates" folder), with a
    /// trailing separator. Setting it lists the templates again.
    QString templatesDir() const { return m_templatesDir; }
    void setTemplatesDir(const QString &dir);
    QString feedStyleSheet() const { return m_feedStyleSheet; }
    castrel::TFeedParser &previewParser() { return m_previewParser; }
    QString previewFile() const { return m_previewFile; }

    /// The program's template folder: "Templates" beside the program (or in its data folder).
    static QString defaultTemplatesDir();
    /// The names of the *.xsl files in a folder, without extension, sorted by name.
    static QStringList templateNames(const QString &dir);
    /// The code view's text: the XML decoded from UTF-8, each line ended by CR LF.
    static QString codeText(const std::string &xml);
    /// The address that an xml-stylesheet instruction should carry for a stylesheet the
    /// feed names: web and file addresses as they stand, local paths as file addresses
    /// (relative ones against the folder of the saved feed).
    static QString styleSheetReference(const QString &styleSheet, const QString &feedFileName);
    /// The bytes of the HTML export: UTF-16 little-endian with byte-order mark, every line
    /// ended by CR LF.
    static QByteArray htmlExportBytes(const QString &html);

signals:
    void htmlExported(const QString &fileName, bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ViewPageControlChange();
    void btnCodeProofClick(bool checked);
    void btnExportToHTMLClick();
    void OKButtonClick();
    /// The stylesheet shown above the preview; empty shows "Standard".
    void setStyleSheetLabel(const QString &text);
    void loadPreviewFile();
    void translateXmlViewerHeader(bool ok);
    /// The address the preview file can use for a stylesheet reference. The web view loads
    /// no stylesheet from the web into a local file, so one named by a web address is
    /// fetched once and used from a copy beside the preview file.
    QString previewReference(const QString &reference);
    /// Writes the copy with the stylesheet reference and loads it.
    bool renderCopy(const QString &reference);

    std::unique_ptr<Ui::TfrmCodePreview> m_ui;
    castrel::TFeedParser m_previewParser;
    QString m_templatesDir;
    QString m_styleSheetLabel;
    QString m_feedStyleSheet;
    QString m_feedFileName;
    QString m_previewFile;
    QString m_fetchedStyleSheet;          // the local copy of a stylesheet from the web, if any
    QString m_fetchedFrom;                // the address it came from
    bool m_feedStyleSheetPending = false; // the opening left the fetch for the stylesheet page
};

// "Feed veröffentlichen": the link tag that embeds the feed in a web page (with the feed's
// own address when it has one), and the podcast directories' submission pages, opened with
// the feed's address on the clipboard.
#pragma once

#include "settings/directory_addresses.h"

#include <QDialog>

#include <memory>

namespace Ui {
class PublishFeedDialog;
}

class PublishFeedDialog : public QDialog
{
    Q_OBJECT
public:
    /// feedAddress is the feed's own address (may be empty); fileName the document's file,
    /// whose name stands in the tag when there is no address.
    PublishFeedDialog(const QString &title, const QString &feedAddress, const QString &fileName,
                      QWidget *parent = nullptr);
    ~PublishFeedDialog() override;

    QString linkTag() const { return m_linkTag; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void btnCopyLinkTagClick();
    /// Puts the feed's address on the clipboard and opens the page in the browser.
    void openDirectoryPage(const QString &page);
    void showState();

    std::unique_ptr<Ui::PublishFeedDialog> m_ui;
    QString m_feedAddress;
    QString m_linkTag;
    DirectoryAddresses m_directories;
    QString m_clipboardState;
};

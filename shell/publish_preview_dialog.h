// "Was sich für Hörer ändert": before an upload, what the feed going up changes against the
// server's copy, grouped, the risky lines first, each with why it matters to listeners.
#pragma once

#include "model/feed_comparison.h"

#include <QDialog>

#include <memory>

namespace Ui {
class PublishPreviewDialog;
}
class QTreeWidgetItem;

class PublishPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    /// target: where the feed goes ("feeds/podcast.xml auf example.org").
    PublishPreviewDialog(castrel::FeedComparison comparison, const QString &target,
                         QWidget *parent = nullptr);
    ~PublishPreviewDialog() override;

    /// The entry of the feed whose line was double-clicked (the dialog then closed without
    /// publishing), or -1.
    int chosenEntry() const { return m_chosenEntry; }

    /// One change as a line of the dialog: what changed, in the language of the interface.
    static QString changeText(const castrel::FeedChange &change);
    /// Why it matters, in the language of the interface.
    static QString reasonText(const castrel::FeedChange &change);
    /// The counts of a comparison in one sentence, for the dialog and the status bar.
    static QString summaryText(const castrel::FeedComparison &comparison);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillChanges();
    void tvChangesDblClick(QTreeWidgetItem *item);

    std::unique_ptr<Ui::PublishPreviewDialog> m_ui;
    castrel::FeedComparison m_comparison;
    QString m_target;
    int m_chosenEntry = -1;
};

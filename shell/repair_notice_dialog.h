// The notice after a feed was opened with faults mended: how many places, and on request the
// list of them (line, column, before, after), which can be copied.
#pragma once

#include "model/feed_reader.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class RepairNoticeDialog;
}

class RepairNoticeDialog : public QDialog
{
    Q_OBJECT
public:
    /// fileName is the file as the user knows it; repairs are those reading made.
    RepairNoticeDialog(const QString &fileName, const std::vector<castrel::FeedRepair> &repairs,
                       QWidget *parent = nullptr);
    ~RepairNoticeDialog() override;

    /// The list as text, one repair a line, the columns separated by tabs.
    QString listText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fill();
    void showDetails(bool shown);
    void copyList();

    std::unique_ptr<Ui::RepairNoticeDialog> m_ui;
    QString m_fileName;
    std::vector<castrel::XmlRepair> m_repairs;
};

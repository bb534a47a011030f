// The dock "Prüfergebnis": what the feed check found, with icon, message and place; a
// double-click takes the user to the field.
#pragma once

#include "base/field_place.h"
#include "check/feed_check.h"

#include <QDockWidget>

#include <memory>
#include <vector>

namespace Ui {
class CheckResultsDock;
}

class QTreeWidget;
class QTreeWidgetItem;

class CheckResultsDock : public QDockWidget
{
    Q_OBJECT
public:
    explicit CheckResultsDock(QWidget *parent = nullptr);
    ~CheckResultsDock() override;

    /// Replaces the list by the findings of a new check.
    void ShowFindings(std::vector<castrel::FeedFinding> findings);
    /// Adds what the online check found.
    void AddFindings(std::vector<castrel::FeedFinding> findings);
    /// Empties the list (the document was closed).
    void Clear();
    /// The online check runs (progress done of total) or has ended.
    void SetOnlineProgress(bool running, int done = 0, int total = 0);
    /// Whether the user wants the online check with the next check.
    bool OnlineChecked() const;

    QTreeWidget *resultList() const;
    const std::vector<castrel::FeedFinding> &findings() const { return m_findings; }

signals:
    void recheckRequested();
    void cancelRequested();
    /// The user chose a finding: where it points (entry, model field, record, member).
    void findingActivated(const FieldPlace &place);

protected:
    void changeEvent(QEvent *event) override;

private:
    void sortBySeverity();
    void rebuildList();
    void addRow(const castrel::FeedFinding &finding);
    void updateSummary();

    std::unique_ptr<Ui::CheckResultsDock> m_ui;
    std::vector<castrel::FeedFinding> m_findings;
    bool m_checked = false;
    bool m_onlineRunning = false;
};

// The online part of the feed check in the editor: asks the plan's addresses through the
// program's shared network client (its proxy, cookies and user agent), a few at a time and
// without blocking the window, and judges the answers with the core's rules.
#pragma once

#include "check/online_check.h"

#include <QHash>
#include <QObject>

#include <deque>
#include <vector>

class QNetworkReply;

class OnlineFeedCheck : public QObject
{
    Q_OBJECT
public:
    explicit OnlineFeedCheck(QObject *parent = nullptr);
    ~OnlineFeedCheck() override;

    /// Starts asking; a check still running is cancelled first.
    void Start(castrel::OnlinePlan plan, castrel::OnlineLimits limits = {});
    /// Stops: open requests are aborted, finished(true) follows.
    void Cancel();
    bool IsRunning() const { return m_running; }
    /// What the answers said, once finished.
    const std::vector<castrel::FeedFinding> &findings() const { return m_findings; }

signals:
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    enum class Stage { Head, Range, Image };
    struct Request
    {
        std::size_t probe = 0;
        Stage stage = Stage::Head;
        QByteArray body;
        bool cut = false;
    };

    void startNext();
    void send(std::size_t probe, Stage stage);
    void onFinished(QNetworkReply *reply);
    void end(bool cancelled);

    castrel::OnlinePlan m_plan;
    castrel::OnlineLimits m_limits;
    std::vector<castrel::ProbeAnswer> m_answers;
    std::deque<std::pair<std::size_t, Stage>> m_queue;
    QHash<QNetworkReply *, Request> m_open;
    std::vector<castrel::FeedFinding> m_findings;
    int m_done = 0;
    bool m_running = false;
};

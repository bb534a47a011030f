/*
 * Works through a plan of web addresses as a small state machine driven by network replies. Start
 * queues a Head request for each probe, startNext sends queued requests up to the parallel limit,
 * and onFinished stores the answer and either queues one follow-up stage or judges the probe. The
 * probe's index ties together the plan, the answers, the queue and the open requests. The check
 * ends when both the queue and the open requests are empty, or through Cancel. Findings are sorted
 * before finished is emitted.
 */
#include "online_feed_check.h"

#include "base/network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

using castrel::OnlineProbe;
using castrel::ProbeAnswer;

OnlineFeedCheck::OnlineFeedCheck(QObject *parent) : QObject(parent) {}

// abort() emits finished at once, so the replies are taken out of m_open and disconnected first.
// Otherwise onFinished would run on an object being destroyed. No finished signal of this class is
// emitted here.
OnlineFeedCheck::~OnlineFeedCheck()
{
    const auto open = m_open.keys();
    m_open.clear();
    for (QNetworkReply *reply : open) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void OnlineFeedCheck::Start(castrel::OnlinePlan plan, castrel::OnlineLimits limits)
{
    if (m_running)
        Cancel();
    m_plan = std::move(plan);
    m_limits = limits;
    // One answer per probe under the same index, so a follow-up stage adds to what Head has
    // stored.
    m_answers.assign(m_plan.probes.size(), ProbeAnswer());
    m_findings.clear();
    m_queue.clear();
    m_done = 0;
    m_running = true;
    for (std::size_t i = 0; i < m_plan.probes.size(); ++i)
        m_queue.emplace_back(i, Stage::Head);
    emit progress(0, static_cast<int>(m_plan.probes.size()));
    // Without a request no reply would ever come to end the check, so it ends here.
    if (m_plan.probes.empty()) {
        end(false);
        return;
    }
    startNext();
}

void OnlineFeedCheck::Cancel()
{
    if (!m_running)
        return;
    // Emptying the queue keeps waiting requests from being sent. Findings of probes judged so far
    // are kept.
    m_queue.clear();
    const auto open = m_open.keys();
    m_open.clear();
    for (QNetworkReply *reply : open) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    end(true);
}

void OnlineFeedCheck::startNext()
{
    // A limit of zero would send nothing and the check would never end, hence at least one.
    const int parallel = std::max(1, m_limits.parallel);
    while (m_running && !m_queue.empty() && m_open.size() < parallel) {
        const auto [probe, stage] = m_queue.front();
        m_queue.pop_front();
        send(probe, stage);
    }
}

void OnlineFeedCheck::send(std::size_t probe, Stage stage)
{
    const QUrl url(QString::fromStdString(m_plan.probes[probe].url));
    QNetworkRequest request = MakeNetworkRequest(url);
    request.setTransferTimeout(static_cast<int>(m_limits.timeoutSeconds * 1000));
    // The length compared with the feed's is that of the file itself, not of a compressed form.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkAccessManager &network = SharedNetwork();
    QNetworkReply *reply = nullptr;
    switch (stage) {
    case Stage::Head:
        reply = network.head(request);
        break;
    case Stage::Range:
        // Asks for the first byte only. A server that ignores ranges answers 200 with the whole
        // file instead of 206, and the readyRead handler then stops it after one byte.
        request.setRawHeader("Range", "bytes=0-0");
        reply = network.get(request);
        break;
    case Stage::Image:
        // Both ends of a range are inclusive: 1000 bytes are asked for as 0-999.
        request.setRawHeader("Range", "bytes=0-" + QByteArray::number(static_cast<qulonglong>(
                                                       m_limits.imageBytes - 1)));
        reply = network.get(request);
        break;
    }
    m_open.insert(reply, Request{probe, stage, {}, false});
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        auto it = m_open.find(reply);
        if (it == m_open.end())
            return;
        // The body never grows past the limit: with 900 of 1000 bytes held, at most 100 more are
        // read.
        const qint64 limit =
            it->stage == Stage::Image ? static_cast<qint64>(m_limits.imageBytes) : 1;
        it->body += reply->read(std::max<qint64>(0, limit - it->body.size()));
        if (it->body.size() >= limit) {
            // Must be set before abort(), which runs onFinished at once. That call removes the
            // entry, so the iterator may not be used afterwards.
            it->cut = true;
            reply->abort(); // enough of it; finished follows
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void OnlineFeedCheck::onFinished(QNetworkReply *reply)
{
    const auto it = m_open.find(reply);
    if (it == m_open.end())
        return;
    Request request = it.value();
    m_open.erase(it);
    reply->deleteLater();
    const OnlineProbe &probe = m_plan.probes[request.probe];
    ProbeAnswer &answer = m_answers[request.probe];
    // The status is 0 when no HTTP answer came. A 404 is an error to the reply but still counts as
    // reached.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool reached = status > 0 || reply->error() == QNetworkReply::NoError;
    bool done = true;
    switch (request.stage) {
    case Stage::Head: {
        answer.reached = reached;
        answer.status = status;
        if (!reached)
            answer.failure = reply->errorString().toStdString();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            answer.contentLength = length.toULongLong();
        answer.contentType =
            reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
        answer.acceptRanges = reply->rawHeader("Accept-Ranges").toStdString();
        // Head queues at most one follow-up, and the range test goes before the image. Range and
        // Image leave done set, so a probe takes two requests at most.
        if (castrel::NeedsRangeRequest(probe, answer)) {
            m_queue.emplace_back(request.probe, Stage::Range);
            done = false;
        } else if (probe.kind == OnlineProbe::Kind::Artwork && reached && status < 400) {
            m_queue.emplace_back(request.probe, Stage::Image);
            done = false;
        }
        break;
    }
    case Stage::Range:
        answer.rangeHonoured = status == 206;
        break;
    case Stage::Image:
        // A reply cut on purpose reports an error too, yet its status still counts.
        answer.imageStatus = reached || request.cut ? status : 0;
        if (request.body.size() < static_cast<qsizetype>(m_limits.imageBytes) && !request.cut)
            request.body += reply->readAll().left(static_cast<qsizetype>(m_limits.imageBytes) -
                                                  request.body.size());
        answer.imageStart = request.body.toStdString();
        break;
    }
    if (done) {
        castrel::JudgeProbe(probe, answer, m_findings);
        // Counts probes, not requests, so a Head with a follow-up does not move the progress.
        ++m_done;
        emit progress(m_done, static_cast<int>(m_plan.probes.size()));
    }
    if (m_queue.empty() && m_open.isEmpty())
        end(false);
    else
        startNext();
}

void OnlineFeedCheck::end(bool cancelled)
{
    // Cleared before finished is emitted, so a slot may start the next check.
    m_running = false;
    if (!cancelled)
        castrel::AddSkippedProbesHint(m_plan.skipped, m_plan.probes.size(), m_findings);
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const castrel::FeedFinding &a, const castrel::FeedFinding &b) {
                         // Adding one and comparing unsigned puts item -1 first: items 2, -1, 0
                         // have the keys 3, 0, 1 and end up as -1, 0, 2. The stable sort keeps the
                         // order within an item.
                         return static_cast<unsigned>(a.item + 1) <
                                static_cast<unsigned>(b.item + 1);
                     });
    emit finished(cancelled);
}

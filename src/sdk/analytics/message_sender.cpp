/*
 * Drains a queue of wrapped records to the server on a timer and carries the unsent ones over
 * stops and restarts through `VData`. FlushQueue brackets each post with BeginPost and EndPost,
 * which keep the envelope on its way in `posting`, so that a save in the middle of a post can
 * include it. `postingIsSaved` then tells EndPost, LoadRequests and the next SaveRequest that the
 * stored list ends with that copy, so that it is not queued a second time. Records that wait for
 * the SDK's start pass through `unbuilt` first.
 */
#include "sdk/analytics/message_sender.h"

#include <utility>

#include "sdk/actions/chain_actions.h"
#include "sdk/core/vantor_main.h"
#include "sdk/storage/v_data.h"
#include "services/http_client.h"

namespace Vantor {
namespace {

using Engine::TimeSpan;

constexpr std::size_t kQueueLimit = 100;
constexpr int kMaxFailuresInARow = 3;
constexpr double kFlushSeconds = 5;
constexpr double kSlowFlushSeconds = 30;

// Turns both kinds of exception into false, so a failure other than HTTP counts towards the limit
// too. With two failures before it, the warning says 3.
bool TrySend(const DataWrapper& envelope, int failuresBefore) {
    try {
        envelope.Send();
        return true;
    } catch (const Services::HttpError&) {
        AnalyticLogger::Warning(fmt::format("Sending message to server fail counting {}", failuresBefore + 1));
    } catch (const std::exception& error) {
        AnalyticLogger::Error(error.what());
    }
    return false;
}

}  // namespace

MessageSender::MessageSender()
    : waitingQueue(kQueueLimit),
      flushing(std::make_shared<RepeatAction>([this] { FlushQueue(); }, TimeSpan::FromSeconds(kFlushSeconds))) {
    LoadRequests();
    flushing->Schedule();
    VantorMain::OnGameStop().Add(this, &MessageSender::SaveRequest);
    VantorMain::OnQuitWhileStopped().Add(this, &MessageSender::SaveRequest);
    VantorMain::OnGameContinue().Add(this, &MessageSender::LoadRequests);
}

void MessageSender::EnqueueOnceStarted(std::function<DataWrapper()> build) {
    unbuilt.Enqueue(std::move(build));
    Schedule<WaitInit>([this] { BuildWaitingRecords(); });
}

void MessageSender::BuildWaitingRecords() {
    const std::scoped_lock lock(building);
    for (const auto& build : unbuilt.Clear()) AnalyticLogger::Guarded([&] { waitingQueue.Enqueue(build()); });
}

void MessageSender::FlushQueue() {
    if (const std::size_t count = waitingQueue.Count()) {
        AnalyticLogger::Info(fmt::format("{} requests is waiting in the main execute queue", count));
    }
    // A success resets the count: fail, fail, sent, fail leaves it at 1 and the loop goes on. A
    // failed envelope normally returns to the back of the queue, so a lone one is tried three
    // times in one flush.
    for (int failures = 0; failures < kMaxFailuresInARow;) {
        const auto envelope = BeginPost();
        if (!envelope) return;
        const bool sent = TrySend(*envelope, failures);
        EndPost(sent);
        failures = sent ? 0 : failures + 1;
    }
    AnalyticLogger::Warning("Sending message fail 3 times, slowing the message send duration to 30 sec/flush");
    flushing->SetTimeSpan(TimeSpan::FromSeconds(kSlowFlushSeconds));
}

std::optional<DataWrapper> MessageSender::BeginPost() {
    const std::scoped_lock lock(mutex);
    // Returns a copy of `posting`, so the post can run with the mutex free.
    return posting = waitingQueue.TryDequeue();
}

void MessageSender::EndPost(bool sent) {
    std::unique_lock lock(mutex);
    DataWrapper envelope = *std::exchange(posting, std::nullopt);
    if (!postingIsSaved) {
        if (sent) return;
        envelope.OnSendFail();
        waitingQueue.Enqueue(std::move(envelope));
    } else if (sent) {
        // The game stopped during the post. Its copy must leave the file too, or the next run would send it again.
        VData::Instance().Save(CachedRequestList, TakeSaved());
        lock.unlock();
        VData::Instance().SaveData();
    } else {
        // The stored copy stays and stands in for this envelope; queueing it here as well would
        // send it twice.
        postingIsSaved = false;
    }
}

void MessageSender::SaveRequest() {
    if (VantorMain::InitComplete() || !VantorMain::ApplicationRunning()) BuildWaitingRecords();
    // Comes before the queue is emptied, so that what the handlers enqueue is part of this save.
    onBeforeSave.Raise();

    const std::scoped_lock lock(mutex);
    // At a quit while stopped, the store still holds what the stop saved.
    if (const auto earlier = TakeSaved()) {
        auto later = waitingQueue.Clear();
        waitingQueue.EnqueueAll(earlier->envelopes);
        for (DataWrapper& envelope : later) waitingQueue.Enqueue(std::move(envelope));
    }
    // Goes in last because TakeSaved removes the copy with `pop_back`.
    if (posting) waitingQueue.Enqueue(*posting);
    postingIsSaved = posting.has_value();
    const RequestList unsent{waitingQueue.Clear()};
    VData::Instance().Save(CachedRequestList, unsent);
    AnalyticLogger::Info(fmt::format("Unsent requests Save success : {} requests", unsent.envelopes.size()));
}

void MessageSender::LoadRequests() {
    const std::scoped_lock lock(mutex);
    const auto saved = TakeSaved();
    if (!saved) return;
    waitingQueue.EnqueueAll(saved->envelopes);
    AnalyticLogger::Info(fmt::format("Unsent requests Load success : {} requests", saved->envelopes.size()));
}

std::optional<RequestList> MessageSender::TakeSaved() {
    using Saved = std::optional<RequestList>;
    Saved saved = VData::Instance().ComputeIfPresent<Saved>(CachedRequestList, [](auto&) { return Saved(); }).second;
    if (std::exchange(postingIsSaved, false) && saved) saved->envelopes.pop_back();
    return saved;
}

}  // namespace Vantor

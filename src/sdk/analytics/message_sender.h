#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/actions/periodic_actions.h"
#include "sdk/analytics/messages/dwh_message.h"
#include "sdk/concurrent/v_queue.h"
#include "sdk/core/v_event.h"
#include "sdk/core/v_singleton.h"

namespace Vantor {

/// Posts queued records every few seconds. While the game is stopped, the unsent ones wait in the store. Any thread.
class MessageSender : public VSingleton<MessageSender> {
public:
    static constexpr const char* CachedRequestList = "Request_Queue";

    MessageSender();

    /// Raised before the queue goes to the store, for those who hold records back.
    VEvent onBeforeSave;

    void Enqueue(const DwhMessage& message) { waitingQueue.Enqueue(message.Wrap()); }
    /// Builds the record when the SDK has started, so that it carries the fetched test assignment, or when the
    /// application quits before that. Records are built in the order in which they were asked for.
    void EnqueueOnceStarted(std::function<DataWrapper()> build);

    /// Posts until the queue is empty or three posts in a row have failed. One flush at a time.
    void FlushQueue();
    /// Moves every unsent envelope to the store, the one being posted included. Main thread.
    void SaveRequest();
    void LoadRequests();

private:
    void BuildWaitingRecords();
    std::optional<DataWrapper> BeginPost();
    void EndPost(bool sent);
    /// Leaves null in the store. With `mutex` held.
    std::optional<RequestList> TakeSaved();

    VQueue<std::function<DataWrapper()>> unbuilt;
    /// Held while records are on their way from `unbuilt` to `waitingQueue`, so that a save can wait for them.
    std::mutex building;

    VLimitQueue<DataWrapper> waitingQueue;
    /// Held while envelopes move between the queue, `posting` and the store; never during a post.
    std::mutex mutex;
    std::optional<DataWrapper> posting;
    /// Whether the last envelope in the store is a copy of `posting`.
    bool postingIsSaved = false;

    std::shared_ptr<RepeatAction> flushing;
};

}  // namespace Vantor

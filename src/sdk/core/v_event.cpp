/*
 * Keeps the handlers in a list under a mutex but calls them from a copy with the mutex released,
 * so a handler may itself add or remove handlers.
 */
#include "sdk/core/v_event.h"

#include "sdk/core/vantor_log.h"

namespace Vantor {

void VEvent::Insert(Entry entry) {
    const std::scoped_lock lock(mutex);
    entries.push_back(std::move(entry));
}

void VEvent::Remove(const Handler& handler) {
    const std::scoped_lock lock(mutex);
    std::erase_if(entries, [&](const Entry& entry) { return entry.handler == handler; });
}

void VEvent::Raise() {
    std::unique_lock lock(mutex);
    const std::vector<Entry> round = entries;
    // One-time entries go before the calls, so a nested raise does not repeat them.
    std::erase_if(entries, [](const Entry& entry) { return entry.once || !entry.handler; });
    lock.unlock();
    for (const Entry& entry : round) CoreLogger::Guarded(entry.handler);
}

}  // namespace Vantor

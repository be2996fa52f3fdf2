#include "engine/core/global.h"

#include <mutex>
#include <vector>

namespace Engine::Internal {
namespace {

struct Entry {
    GlobalSlot* slot;
    void (*destroy)(void*);
};

// Recursive, since one global's constructor may ask for another.
std::recursive_mutex registryMutex;
std::vector<Entry> registry;

}  // namespace

void* CreateGlobal(GlobalSlot& slot, void* (*create)(), void (*destroy)(void*)) {
    const std::scoped_lock lock(registryMutex);
    if (!slot) {
        slot = create();
        registry.push_back({&slot, destroy});
    }
    return slot;
}

void ClearGlobals() {
    // A destructor may bring back a global that has already ended; that one then ends again.
    std::unique_lock lock(registryMutex);
    while (!registry.empty()) {
        const Entry entry = registry.back();
        registry.pop_back();
        // It may also wait for a thread that is asking for a global.
        lock.unlock();
        entry.destroy(*entry.slot);
        *entry.slot = nullptr;
        lock.lock();
    }
}

}  // namespace Engine::Internal

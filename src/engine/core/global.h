#pragma once

#include <atomic>

namespace Engine {
namespace Internal {

using GlobalSlot = std::atomic<void*>;

void* CreateGlobal(GlobalSlot& slot, void* (*create)(), void (*destroy)(void*));
/// Ends every global, the youngest first.
void ClearGlobals();

}  // namespace Internal

/// The application's one `T`, made on first use and ended with the application. All process-wide state lives here,
/// so that a second application in the same process starts afresh. Any thread may ask; guarding `T` is up to `T`.
template <class T>
T& Global() {
    static Internal::GlobalSlot slot;
    void* value = slot.load(std::memory_order_acquire);
    if (!value) {
        value = Internal::CreateGlobal(
            slot, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
    }
    return *static_cast<T*>(value);
}

}  // namespace Engine

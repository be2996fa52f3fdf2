/*
 * Keeps the preferences in a process-wide `Cache`, so that reads and writes touch memory only.
 * `LoadPrefs` fills it from the platform's store. Setters and `DeleteKey` change `values` at once
 * and note the same change in `unsaved`, which `CommitPrefs` later hands to the store in one
 * batch. Apart from the load, access to the cache goes through its mutex.
 */
#include "engine/core/prefs.h"

#include <limits>
#include <mutex>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

struct Cache {
    std::mutex mutex;
    PreferenceStore::Values values;
    // Holds the latest change for each key since the last successful commit; an entry of `nullopt`
    // stands for a deletion. Setting a key and deleting it before a commit leaves just the
    // deletion.
    PreferenceStore::Changes unsaved;
    bool lastCommitFailed = false;
};

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    const auto found = cache.values.find(key);
    // `get_if` gives null when the stored value has another type, so a mismatch ends in the
    // default just like a missing key.
    const T* value = found == cache.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PreferenceStore::Value value) {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    // Writing the value that is already there queues nothing, which lets `CommitPrefs` return
    // early when nothing has changed.
    if (const auto old = cache.values.find(key); old != cache.values.end() && old->second == value) return;
    cache.values.insert_or_assign(key, value);
    cache.unsaved.insert_or_assign(key, std::move(value));
}

}  // namespace

namespace Prefs {

int GetInt(const std::string& key, int defaultValue) {
    // Integers are stored with 64 bits, so the lookup must ask for that type; asking for `int`
    // would not match what `SetInt` stores.
    const std::int64_t value = Get<std::int64_t>(key, defaultValue);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool HasKey(const std::string& key) {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    const auto found = cache.values.find(key);
    return found != cache.values.end() && !std::holds_alternative<std::monostate>(found->second);
}

std::optional<PreferenceStore::Value> Find(const std::string& key) {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    const auto found = cache.values.find(key);
    // `nullopt` means that the key is absent, whereas a stored NULL comes back as a value holding
    // `monostate`.
    if (found == cache.values.end()) return std::nullopt;
    return found->second;
}

std::string ToText(const PreferenceStore::Value& value) {
    struct Writer {
        std::string operator()(std::monostate) const { return "NULL"; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return fmt::format("{}", number); }
    };
    return std::visit(Writer{}, value);
}

void SetInt(const std::string& key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(const std::string& key) {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    // A key that isn't in the cache leaves no deletion to commit.
    if (cache.values.erase(key) > 0) cache.unsaved.insert_or_assign(key, std::nullopt);
}

}  // namespace Prefs

void Internal::LoadPrefs() {
    // This assignment takes no lock, so no other thread may use the preferences while it runs.
    Global<Cache>().values = Platform::Current().preferences->Load();
}

void Internal::CommitPrefs() {
    auto& cache = Global<Cache>();
    // Held across the commit, so no setter can add a change between `Commit` and `clear` and have
    // it dropped unsaved.
    const std::scoped_lock lock(cache.mutex);
    if (cache.unsaved.empty()) return;
    try {
        Platform::Current().preferences->Commit(cache.unsaved);
        // Reached only if `Commit` didn't throw; otherwise the changes stay queued and newer ones
        // merge into them.
        cache.unsaved.clear();
        cache.lastCommitFailed = false;
    } catch (const std::exception& error) {
        // Every frame tries again; one line for the whole run of failures is enough.
        if (!cache.lastCommitFailed) Log::Error("Can't save the preferences, and will keep trying: {}", error.what());
        cache.lastCommitFailed = true;
    }
}

void Internal::SettlePrefs() {
    auto& cache = Global<Cache>();
    const std::scoped_lock lock(cache.mutex);
    try {
        Platform::Current().preferences->Settle();
    } catch (const std::exception& error) {
        Log::Warning("Can't settle the preferences: {}", error.what());
    }
}

}  // namespace Engine

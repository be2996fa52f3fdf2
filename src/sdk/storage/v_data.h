#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "sdk/concurrent/v_concurrent_dict.h"
#include "sdk/core/modules.h"
#include "sdk/core/v_singleton.h"
#include "sdk/core/vantor_log.h"
#include "sdk/storage/v_checked_file.h"

namespace Vantor {

/// The SDK's own store: JSON texts by key, read from its file at first use and written back when the game stops.
/// Any thread; functions run under the lock of their key. A text that is not of the type asked for is logged and
/// counts as missing; before a change replaces it, it is kept under "KEY.damaged" (then "KEY.damaged.2", ...).
class VData : public IVEssential, public VSingleton<VData> {
public:
    static constexpr const char* DataFile = "Sdk/Data";

    VData();

    bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }
    void Delete(const std::string& key) { cache.Remove(key); }

    template <class T>
    void Save(const std::string& key, const T& value) {
        cache.Add(key, JsonText::Write(value));
    }

    template <class T>
    T GetOrDefault(const std::string& key, T defaultValue) const {
        return Parse<T>(cache.TryGet(key)).value_or(std::move(defaultValue));
    }

    template <class T>
    T GetOrSet(const std::string& key, T valueIfNotExist) {
        std::optional<T> stored;
        MaybeText damaged;
        cache.Compute(key, [&](const MaybeText& text) {
            stored = Parse<T>(text, damaged);
            return stored ? *text : JsonText::Write(valueIfNotExist);
        });
        KeepDamaged(key, damaged);
        return stored.value_or(std::move(valueIfNotExist));
    }

    /// Stores what `function` makes of the `std::optional<T>` that is there; no value removes the key.
    template <class T, class Function>
    std::optional<T> Compute(const std::string& key, Function function) {
        std::optional<T> result;
        MaybeText damaged;
        cache.Compute(key, [&](const MaybeText& text) {
            result = function(Parse<T>(text, damaged));
            return result ? MaybeText(JsonText::Write(*result)) : std::nullopt;
        });
        KeepDamaged(key, damaged);
        return result;
    }

    /// Stores what `ifPresent` returns, if it returns anything; an unreadable key is removed instead.
    /// Gives whether the key was there, and the value as it was read.
    template <class T, class Function>
    std::pair<bool, T> ComputeIfPresent(const std::string& key, Function ifPresent) {
        std::optional<T> read;
        MaybeText damaged;
        const auto outcome = cache.ComputeIfPresent(key, [&](const std::string& text) -> MaybeText {
            read = Parse<T>(text, damaged);
            if (!read) return std::nullopt;
            if constexpr (std::is_void_v<std::invoke_result_t<Function, const T&>>) {
                ifPresent(std::as_const(*read));
                return cache.TryGet(key);
            } else {
                return JsonText::Write<T>(ifPresent(std::as_const(*read)));
            }
        });
        KeepDamaged(key, damaged);
        return {outcome.first, read.value_or(T())};
    }

    /// Stores what `ifAbsent` returns. Gives whether it ran, and its result.
    template <class T, class Function>
    std::pair<bool, T> ComputeIfAbsent(const std::string& key, Function ifAbsent) {
        T result{};
        const bool ran = cache.ComputeIfAbsent(key, [&] { return JsonText::Write(result = ifAbsent()); }).first;
        return {ran, std::move(result)};
    }
    /// Stores nothing, unless `computation` does.
    void ComputeIfAbsent(const std::string& key, const std::function<void()>& computation) {
        cache.ComputeIfAbsent(key, computation);
    }

    void SaveData();

    void OnPreContinue() override {}
    /// The essential is a store of its own; the one that everybody uses is saved.
    void OnPostStop() override { Instance().SaveData(); }

private:
    using MaybeText = std::optional<std::string>;

    template <class T>
    static std::optional<T> Parse(const MaybeText& text) {
        try {
            if (text) return std::optional<T>(std::in_place, JsonText::Read<T>(*text));
        } catch (const std::exception& error) {
            CoreLogger::Warning(error.what());
        }
        return std::nullopt;
    }
    /// As `Parse`, noting in `damaged` a text that is not a T, which the change under way replaces.
    template <class T>
    static std::optional<T> Parse(const MaybeText& text, MaybeText& damaged) {
        std::optional<T> parsed = Parse<T>(text);
        if (text && !parsed) damaged = text;
        return parsed;
    }
    /// Outside the lock of `key`, since it takes another's.
    void KeepDamaged(const std::string& key, const MaybeText& text);

    VCheckedFile file{DataFile};
    VConcurrentDict<std::string, std::string> cache;
    /// Keeps an older picture of the cache from overtaking a newer one on its way to the file.
    std::mutex saving;
};

}  // namespace Vantor

#include "sdk/storage/v_data.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

JsonText::StringMap LoadEntries(const VFile& file) {
    if (auto entries = file.Load<JsonText::StringMap>()) return std::move(*entries);
    file.KeepAside();
    return {};
}

}  // namespace

VData::VData() : cache(LoadEntries(file)) {}

void VData::KeepDamaged(const std::string& key, const MaybeText& text) {
    if (!text) return;
    std::string aside = key + ".damaged";
    for (int copy = 2;; ++copy) {
        const MaybeText kept = cache.TryGet(aside);
        if (kept == text) return;
        if (!kept) break;
        aside = fmt::format("{}.damaged.{}", key, copy);
    }
    cache.Add(aside, *text);
    CoreLogger::Warning(fmt::format("Kept the unreadable value of {} as {}", key, aside));
}

void VData::SaveData() {
    const std::scoped_lock lock(saving);
    if (file.SaveJson(cache.Snapshot())) CoreLogger::Info("Save Data finished");
}

}  // namespace Vantor

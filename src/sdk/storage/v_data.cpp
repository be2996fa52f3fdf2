#include "sdk/storage/v_data.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace Vantor {

VData::VData() : cache(file.Load<JsonText::StringMap>().value_or(JsonText::StringMap())) {}

void VData::KeepDamaged(const std::string& key, const MaybeText& text) {
    if (!text) return;
    // A copy that holds the same text already is taken again, which changes nothing.
    const std::string aside = Engine::Strings::DamagedCopyName(key, [&](const std::string& copy) {
        const MaybeText kept = cache.TryGet(copy);
        return kept && kept != text;
    });
    cache.Add(aside, *text);
    CoreLogger::Warning(fmt::format("Kept the unreadable value of {} as {}", key, aside));
}

void VData::SaveData() {
    const std::scoped_lock lock(saving);
    if (file.SaveJson(cache.Snapshot())) CoreLogger::Info("Save Data finished");
}

}  // namespace Vantor

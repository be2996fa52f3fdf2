#include "sdk/storage/v_data.h"

namespace Vantor {
namespace {

JsonText::StringMap LoadEntries(const VFile& file) {
    if (auto entries = file.Load<JsonText::StringMap>()) return std::move(*entries);
    file.KeepAside();
    return {};
}

}  // namespace

VData::VData() : cache(LoadEntries(file)) {}

void VData::SaveData() {
    const std::scoped_lock lock(saving);
    if (file.SaveJson(cache.Snapshot())) CoreLogger::Info("Save Data finished");
}

}  // namespace Vantor

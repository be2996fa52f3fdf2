#include "sdk/forceupdate/vantor_popup_force_update.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/core/strings.h"
#include "sdk/core/vantor_log.h"
#include "sdk/forceupdate/force_update_config.h"

using namespace Vantor;

namespace {

/// The address comes from the network, and other schemes can open files or start programs.
bool IsStoreAddress(const std::string& url) {
    const std::string lower = Engine::Strings::Lower(url);
    const bool hasBlankOrControl = std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; });
    return !hasBlankOrControl &&
           (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("market://"));
}

}  // namespace

void VantorPopupForceUpdateLanguage::Read(const Engine::Json& document) {
    for (const Engine::Json& entry : document.at("localizeInfos")) {
        const auto text = [&](const char* name) { return entry.at(name).get<std::string>(); };
        localizeInfos.push_back({text("Language"), text("Cancel"), text("Update"), text("Title")});
    }
}

void VantorPopupForceUpdate::ShowRow(const Engine::SceneObject& shown) {
    for (Engine::SceneObject* row : {groupOk, groupOkCancel}) row->SetActive(row == &shown);
}

void VantorPopupForceUpdate::UpdateUI() {
    const auto* texts = Engine::Assets::LoadData<VantorPopupForceUpdateLanguage>("data/VantorPopupForceUpdateLanguage");
    if (!texts) return;
    const auto info = std::ranges::find(texts->localizeInfos, Engine::App::Device().language, &LocalizeInfo::Language);
    if (info == texts->localizeInfos.end()) return;
    textTitle->text = info->Title;
    textUpdate->text = info->Update;
    textUpdate1->text = info->Update;
    textCancel->text = info->Cancel;
}

void VantorPopupForceUpdate::ButtonUpdate() {
    std::string url = VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android;
    if (url.empty()) url = "market://details?id=" + std::string(Engine::App::kIdentifier);
    if (!IsStoreAddress(url)) {
        CoreLogger::Error("Not a store address: " + url);
    } else if (!Engine::App::OpenUrl(url)) {
        CoreLogger::Error("Cannot open the store at " + url);
    }
}

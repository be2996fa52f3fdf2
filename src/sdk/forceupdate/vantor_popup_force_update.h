#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

struct LocalizeInfo {
    /// As the device names it: "English".
    std::string Language;
    std::string Cancel;
    std::string Update;
    std::string Title;
};

struct VantorPopupForceUpdateLanguage : Engine::DataAsset {
    std::vector<LocalizeInfo> localizeInfos;

    void Read(const Engine::Json& document) override;
};

/// The update prompt. It outlives the scenes, and stays open while the player is in the store.
class VantorPopupForceUpdate : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> groupOkCancel;
    Engine::Ref<Engine::SceneObject> groupOk;
    Engine::Ref<Engine::Label> textTitle;
    /// The update buttons of `groupOkCancel` and of `groupOk`.
    Engine::Ref<Engine::Label> textUpdate;
    Engine::Ref<Engine::Label> textUpdate1;
    Engine::Ref<Engine::Label> textCancel;

    void ShowOkOnly() { ShowRow(*groupOk); }
    void ShowOkCancel() { ShowRow(*groupOkCancel); }
    /// Takes the texts of the device's language, when there are any.
    void UpdateUI();

    void ButtonUpdate();
    void ButtonCancel() { SetObjectActive(false); }

protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }

private:
    void ShowRow(const Engine::SceneObject& shown);
};

void BuildForceUpdatePopup(Engine::SceneObject& root);

#pragma once

#include "engine/ui/scroll/scroll_view.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// The shop's list: medals for an ad, as often as the player likes.
class ShopScrollViewGUI : public Engine::Component {
public:
    Engine::Ref<Engine::ScrollView> srMain;
    Engine::Ref<Engine::RectTransform> rtFreeMedal;
    Engine::Ref<Engine::Button> btnFreeMedal;
    Engine::Ref<Engine::Label> txtFreeMedalAmout;

    /// From its top.
    void Show() const;
    void Refresh() const;
    void FocusAt(const Engine::RectTransform& entry) const;
    void SnapToFreeMedal() const { FocusAt(*rtFreeMedal); }

protected:
    void OnStart() override;

private:
    void OnFreeMedalAdsButtonClicked();
};

/// How many of each tool the player holds.
class ShowItemsGUI : public Engine::Component {
public:
    Engine::Ref<SimpleItemDataDisplayer> CompassItemDisplayer;
    Engine::Ref<SimpleItemDataDisplayer> GlassItemDisplayer;

    void Show() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The two parts of a shop, wherever it is shown.
struct ShopParts {
    Engine::Ref<ShopScrollViewGUI> shopScrollViewGUI;
    Engine::Ref<ShowItemsGUI> showItemGUI;
};

/// Makes a panel or a popup a shop.
template <class Frame>
class ShopFrame : public Frame, public ShopParts {
protected:
    void ActiveFrame() override {
        Frame::ActiveFrame();
        shopScrollViewGUI->Show();
        showItemGUI->Show();
    }
};

/// Over a level.
class ShopPopup : public ShopFrame<Popup> {};

/// Fills `area` with the two parts.
void BuildShop(ShopParts& shop, Engine::SceneObject& area);
void BuildShopPopup(Engine::SceneObject& root);

}  // namespace Mosaiq

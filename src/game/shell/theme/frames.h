#pragma once

#include "engine/scene/scenes.h"
#include "game/shell/theme/buttons.h"
#include "modules/hud/base_popup.h"

/// The outer parts of scenes, panels and popups.
namespace Mosaiq::Ui {

/// A root that fills the screen.
Engine::SceneObject& Screen(Engine::Scene& scene, std::string name, Theme::Order order);
/// The part of a screen that neither a notch nor the banner covers.
Engine::SceneObject& SafeArea(Engine::SceneObject& screen);

/// In the same place on every screen that shows it, so that it stands still from one to the next.
void Logo(Engine::SceneObject& screen);

/// Makes the panel fill its layer and fade in, and returns its object.
Engine::SceneObject& PanelBody(Zeltor::OtherModules::HUD::BasePanel& panel);

/// Astride the card's top right corner.
ThemedButton& CloseCross(Engine::SceneObject& card);

/// What closes a popup besides its own buttons.
enum class Dismiss { Never, ByCross, ByCrossOrBackdrop };

struct PopupLook {
    /// On a ribbon astride the top edge; the first 110 units of the body lie under it.
    std::string title;
    Dismiss dismiss = Dismiss::ByCrossOrBackdrop;
    Engine::Color ribbon = Theme::kAction;
};

/// Gives the popup a dimmed backdrop that takes all touches, and a paper card that scales in over it and is returned.
/// While the popup comes or goes, nothing on it can be touched.
Engine::SceneObject& PopupBody(Zeltor::OtherModules::HUD::BasePopup& popup, Engine::Vec2 size, const PopupLook& look);
/// The same without card, ribbon or cross: the body is an empty rectangle.
Engine::SceneObject& BarePopupBody(Zeltor::OtherModules::HUD::BasePopup& popup, Engine::Vec2 size,
                                   Engine::Color backdrop = Theme::kBackdrop);

/// An empty group of transitions, on an object of its own under `parent`.
Zeltor::Base::TweenAnimation& Animation(Engine::SceneObject& parent, std::string name);

}  // namespace Mosaiq::Ui

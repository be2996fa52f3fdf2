#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/dialog/palette.h"

/// The look of everything that an outside service shows over the game. Lengths are units of the 1080 x 1920 reference.
namespace Services::Dialog {

/// Canvas sorting orders, all above the game's own.
enum class Layer { Banner = 29900, Ad = 30000, Consent = 30100, Update = 30200 };

/// A rectangle by its centre, measured from its parent's centre with y up.
struct Place {
    Engine::Vec2 centre;
    Engine::Vec2 size;
};

struct ButtonStyle {
    Engine::Color face;
    Engine::Color ink;
};

constexpr ButtonStyle kPrimary{Palette::kAction, Engine::kWhite};
constexpr ButtonStyle kSecondary{Palette::kPanel, Palette::kInk};
constexpr float kButtonHeight = 140;

/// Shrinks under the finger.
class Button : public Engine::Button {
public:
    Engine::Ref<Engine::Label> label;

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnStateChanged(Engine::ControlState state) override;

private:
    Engine::Tween squeeze;
};

/// Raised by every dialog button, so that the game can play its click at the player's volume.
Engine::Signal<>& OnAnyButtonClick();

/// Makes `root` a dimmed backdrop that takes all touches, and returns the paper card that scales in over it.
Engine::SceneObject& Card(Engine::SceneObject& root, Layer layer, Engine::Vec2 size);

/// An empty rectangle.
Engine::SceneObject& Group(Engine::SceneObject& parent, std::string name, Place place);
Engine::Image& Panel(Engine::SceneObject& parent, std::string name, Place place, Engine::Color color);
Engine::Image& Icon(Engine::SceneObject& parent, const std::string& spritePath, Place place,
                    Engine::Color color = Engine::kWhite);
/// A white glyph on a coloured disc, astride the top edge of a card.
void Badge(Engine::SceneObject& card, const std::string& glyphPath, Engine::Color color);

// Texts are centred and wrap.
Engine::Label& Title(Engine::SceneObject& parent, std::string text, Place place);
Engine::Label& Body(Engine::SceneObject& parent, std::string text, Place place);

Button& TextButton(Engine::SceneObject& parent, std::string text, Place place, ButtonStyle style = kPrimary);

}  // namespace Services::Dialog

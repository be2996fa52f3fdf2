#pragma once

#include "base/widgets/button_base.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

/// A button of the theme: it shrinks under the finger, clicks, and turns pale while it is disabled.
class ThemedButton : public Zeltor::Base::ButtonBase {
public:
    // Each may be missing.
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::Image> icon;

    /// The part that shrinks; whatever else the button shows goes here.
    Engine::SceneObject& Face() const { return tfScale->Owner(); }
    /// Gives `graphic` this colour while the button is disabled.
    void WhenDisabled(Engine::Graphic& graphic, Engine::Color color);

protected:
    void SetState(bool enable) override;

private:
    struct Shade {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color enabled;
        Engine::Color disabled;
    };

    std::vector<Shade> shades;
};

/// A button with a text is named after it, and one without after its icon. The icon beside a text is optional.
namespace Ui {

/// Without a look of its own, and so the same when it is disabled: for cells and tabs.
ThemedButton& BareButton(Engine::SceneObject& parent, std::string name, At at);
/// Makes an existing object one, such as the root of a cell.
ThemedButton& MakeButton(Engine::SceneObject& object);

/// The step forward.
ThemedButton& PrimaryButton(Engine::SceneObject& parent, const std::string& text, At at, const std::string& icon = {});
/// Gets or spends something. With the icon "video_ad" it tells the player that an ad comes first.
ThemedButton& RewardButton(Engine::SceneObject& parent, const std::string& text, At at, const std::string& icon = {});
/// The way out, or the lesser choice.
ThemedButton& PlainButton(Engine::SceneObject& parent, const std::string& text, At at, const std::string& icon = {});
/// A white square with an icon; give a white glyph a tint.
ThemedButton& IconButton(Engine::SceneObject& parent, const std::string& icon, At at,
                         Engine::Color tint = Engine::kWhite);
/// A coloured disc with a white glyph. However small it looks, it is touched over the usual size.
ThemedButton& RoundButton(Engine::SceneObject& parent, const std::string& glyph, At at,
                          Engine::Color color = Theme::kAction);

}  // namespace Ui
}  // namespace Mosaiq

/*
 * Builds the theme's buttons in layers. `MakeButton` turns an object into a button with a face
 * that shrinks, `BareButton` does so on a new child, and the rest dress that face with a card or
 * disc, an icon and a caption. The dressing registers its pale colours through `WhenDisabled`, and
 * `SetState` then swaps them in and out.
 */
#include "game/shell/theme/buttons.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "game/shell/sound/click_sound_trigger.h"

namespace Mosaiq {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;

// The enabled colour is read from the graphic now, so give it its final colour first; one set
// later is lost at the next change of state.
void ThemedButton::WhenDisabled(Engine::Graphic& graphic, Color color) {
    shades.push_back({graphic, graphic.color, color});
}

void ThemedButton::SetState(bool enable) {
    for (const Shade& shade : shades) shade.graphic->color = enable ? shade.enabled : shade.disabled;
}

namespace Ui {
namespace {

constexpr Vec2 kTextButtonSize{400, Theme::kTouchSize};
constexpr Vec2 kSquareSize{Theme::kTouchSize, Theme::kTouchSize};
constexpr float kIconBesideText = 76;
constexpr Color kFaded = Engine::kWhite.WithAlpha(0.5F);

ThemedButton& RaisedButton(SceneObject& parent, std::string name, At at, CardLook look) {
    ThemedButton& button = BareButton(parent, std::move(name), at);
    // The shades rely on the order in which `Card` adds its panels: the rim is the first image and
    // the face the last.
    const auto layers = Card(button.Face(), "Card", At::Fill(), look).GetAllInChildren<Engine::Image>();
    button.WhenDisabled(*layers.front(), CardLook::Of(Theme::kDisabled).rim);
    button.WhenDisabled(*layers.back(), Theme::kDisabled);
    return button;
}

ThemedButton& TextButton(SceneObject& parent, const std::string& text, At at, const std::string& icon, Color face,
                         Color ink) {
    ThemedButton& button = RaisedButton(parent, text, at.OrSized(kTextButtonSize), CardLook::Of(face, 44));

    SceneObject& row = Group(button.Face(), "Caption", At::Fill({.left = 20, .bottom = 6, .right = 20, .top = 6}));
    auto& layout = row.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    layout.spacing = 16;
    layout.controlChildWidth = true;
    if (!icon.empty()) {
        button.icon = Icon(row, icon, At::Centre(0, 0, Vec2(kIconBesideText)));
        button.icon->Owner().Add<Engine::LayoutElement>().width = {.min = kIconBesideText,
                                                                   .preferred = kIconBesideText};
        button.WhenDisabled(*button.icon, kFaded);
    }
    // At the usual 400 by 132 the row is 360 by 120 after its margins, and the label starts at
    // that size.
    button.label = Text(row, "Label", text, At::Centre(0, 0, row.RectTransform().Size()), Theme::kButtonText, ink);
    button.label->wrap = false;
    // Ink even where the caption is white, since the disabled face is pale.
    button.WhenDisabled(*button.label, Theme::kInk.WithAlpha(0.8F));
    return button;
}

}  // namespace

ThemedButton& MakeButton(SceneObject& object) {
    // The touch area stays as it is while the face shrinks, so a press near the edge still clicks.
    object.Add<Engine::Image>(Engine::kClear);
    auto& button = object.Add<ThemedButton>();
    // `Face()` goes through `tfScale`, so this comes before anything is put on the button.
    button.tfScale = Group(object, "Face", At::Fill()).Transform();
    button.clickScale = 0.93F;
    object.Add<ClickSoundTrigger>();
    return button;
}

ThemedButton& BareButton(SceneObject& parent, std::string name, At at) {
    return MakeButton(Group(parent, std::move(name), at));
}

ThemedButton& PrimaryButton(SceneObject& parent, const std::string& text, At at, const std::string& icon) {
    return TextButton(parent, text, at, icon, Theme::kAction, Engine::kWhite);
}

ThemedButton& RewardButton(SceneObject& parent, const std::string& text, At at, const std::string& icon) {
    return TextButton(parent, text, at, icon, Theme::kReward, Engine::kWhite);
}

ThemedButton& PlainButton(SceneObject& parent, const std::string& text, At at, const std::string& icon) {
    return TextButton(parent, text, at, icon, Theme::kPanel, Theme::kInk);
}

ThemedButton& IconButton(SceneObject& parent, const std::string& icon, At at, Color tint) {
    ThemedButton& button = RaisedButton(parent, icon, at.OrSized(kSquareSize), {});
    // On a square of 132 the margin is about 22, which leaves an icon of about 87.
    button.icon = Icon(button.Face(), icon, At::Fill(button.RectTransform().Size().y * 0.17F), tint);
    button.icon->Owner().SetName("Icon");
    button.WhenDisabled(*button.icon, tint * kFaded);
    return button;
}

ThemedButton& RoundButton(SceneObject& parent, const std::string& glyph, At at, Color color) {
    ThemedButton& button = BareButton(parent, glyph, at.OrSized(kSquareSize));
    const float side = button.RectTransform().Size().y;
    // A disc of 92 gets (132 - 92) / 2 = 20 on each side and so is touched over 132; from 132 up
    // the padding stays 0.
    button.Owner().Get<Engine::Image>()->hitPadding = Engine::Edges::All(std::max(Theme::kTouchSize - side, 0.0F) / 2);
    button.WhenDisabled(Icon(button.Face(), "circle", At::Fill(), color), Theme::kDisabled);
    // The glyph has no disabled colour: it stays white on the pale disc.
    button.icon = Icon(button.Face(), glyph, At::Fill(side * 0.25F));
    button.icon->Owner().SetName("Icon");
    return button;
}

}  // namespace Ui
}  // namespace Mosaiq

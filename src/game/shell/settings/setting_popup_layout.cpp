/*
 * Lays out the settings popup and the sliding switch it uses. Rows hang from the top of the body
 * and buttons stand on its bottom, so a change of height opens or closes the space between them.
 * The switch is a button with a coloured track and a knob. Two animations, one for each state,
 * move the knob and tint the track, and the ToggleSwitch picks between them.
 */
#include "base/tweens/transitions.h"
#include "game/shell/settings/setting_popup.h"
#include "game/shell/theme/controls.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

/// A card with an icon and a name on its left, which leaves its right half for a control.
SceneObject& SettingRow(SceneObject& body, int index, const std::string& icon, const std::string& name) {
    // Rows 0, 1 and 2 sit at -220, -435 and -650; at 180 high, that leaves gaps of 35.
    SceneObject& row = Ui::Card(body, name + "Row", At::TopRow(-220 - 215 * static_cast<float>(index), 180, 50));
    Ui::Icon(row, icon, At::Left(80, 0, {96, 96}));
    Ui::Text(row, "Name", name, At::Left(265, 0, {230, 80}), 48).alignment = Engine::Align::Left;
    return row;
}

}  // namespace

ToggleSwitch& Ui::Switch(SceneObject& parent, std::string name, At at) {
    constexpr float kSeconds = 0.14F;
    constexpr float kTravel = 58;
    auto& button = BareButton(parent, std::move(name), at.OrSized({220, Theme::kTouchSize}));
    Engine::Image& track = Pill(button.Face(), "Track", At::Row(0, 100), Theme::kAction);
    // The knob covers the word that does not apply.
    Text(track.Owner(), "On", "ON", At::Centre(-kTravel + 4, 0, {90, 60}), Theme::kSmallText, Engine::kWhite);
    Text(track.Owner(), "Off", "OFF", At::Centre(kTravel - 4, 0, {90, 60}), Theme::kSmallText, Engine::kWhite);
    Engine::Image& knob = Icon(track.Owner(), "circle", At::Centre(0, 0, {88, 88}));

    const auto slide = [&](const char* state, float x, Engine::Color color) -> auto& {
        auto& animation = Animation(button.Owner(), state);
        auto& move =
            animation.Add<Zeltor::Base::TweenAnchorPosition>(knob.RectTransform(), kSeconds, Engine::Ease::OutQuad);
        auto& paint = animation.Add<Zeltor::Base::TweenColor>(track, kSeconds);
        move.to = {x, 0};
        paint.to = color;
        // Both start from wherever the knob and the colour are now, so a switch turned back in
        // mid-slide does not jump.
        move.fromCurrent = paint.fromCurrent = true;
        return animation;
    };
    auto& toggle = button.Owner().Add<ToggleSwitch>();
    toggle.btn = button;
    // When on, the knob at 58 covers OFF, centred at 54, and leaves ON in view at -54; off mirrors
    // this.
    toggle.daOn = slide("SlideOn", kTravel, Theme::kAction);
    toggle.daOff = slide("SlideOff", -kTravel, Theme::kSoftInk);
    return toggle;
}

void BuildSettingPopup(SceneObject& root) {
    auto& popup = root.Add<SettingPopup>();
    SceneObject& body = Ui::PopupBody(popup, {920, 1160}, {.title = "Settings"});
    popup.rtPopup = body.RectTransform();

    const At sliderPlace = At::Right(-240, 0, {420, Theme::kTouchSize});
    popup.sdSound = Ui::Slider(SettingRow(body, 0, "sound", "Sound"), "SoundSlider", sliderPlace);
    popup.sdMusic = Ui::Slider(SettingRow(body, 1, "music", "Music"), "MusicSlider", sliderPlace);
    popup.tsHaptic = Ui::Switch(SettingRow(body, 2, "vibration", "Vibration"), "VibrationSwitch", At::Right(-160, 0));

    constexpr Engine::Vec2 kButtonSize{560, Theme::kTouchSize};
    // Measured from the bottom: in a body 1160 high this is 700 below the top, close to the last
    // row at 650, and at 1393 it is 933, clear of the rows.
    popup.btnShowConsentForm = Ui::PrimaryButton(body, "Privacy Options", At::Bottom(0, 460, kButtonSize));
    popup.btnResetAccount = Ui::PlainButton(body, "Reset Account", At::Bottom(0, 260, kButtonSize));
    popup.txtVersion = Ui::Text(body, "Version", "", At::BottomRow(90, 60), 38, Theme::kSoftInk);
}

}  // namespace Mosaiq

/*
 * Assembles the slider, check box and scroll view from the theme's widgets, each on a clear sheet
 * that spans the whole control. The visible parts are built as children and handed to the engine's
 * component on that sheet's object.
 */
#include "game/shell/theme/controls.h"

#include "engine/ui/mask.h"

namespace Mosaiq::Ui {

using Engine::SceneObject;

Engine::Slider& Slider(SceneObject& parent, std::string name, At at) {
    constexpr float kKnob = 84;
    constexpr float kTrackHeight = 36;
    SceneObject& root = Sheet(parent, std::move(name), at, Engine::kClear).Owner();
    Pill(root, "Track", At::Row(0, kTrackHeight, (kKnob - kTrackHeight) / 2), Theme::kCardEdge);
    // Half a knob, 42, is left at each end, so a knob centred on either end stays within the
    // control.
    SceneObject& travel = Group(root, "Travel", At::Row(0, kTrackHeight, kKnob / 2));

    auto& slider = root.Add<Engine::Slider>();
    slider.fill = Group(travel, "Filled", At::Fill()).RectTransform();
    // Reaches 18 past both ends of its parent: 42 - 18 = 24, where the track begins too.
    Pill(slider.fill->Owner(), "Fill", At::Row(0, kTrackHeight, -kTrackHeight / 2), Theme::kAction);
    slider.handle = Group(travel, "Handle", At::Centre(0, 0)).RectTransform();
    Icon(slider.handle->Owner(), "circle", At::Centre(0, 0, {kKnob, kKnob}), Theme::kAction);
    Icon(slider.handle->Owner(), "circle", At::Centre(0, 0, {kKnob - 20, kKnob - 20}));
    return slider;
}

Engine::Toggle& CheckBox(SceneObject& parent, const std::string& text, At at) {
    SceneObject& root = Sheet(parent, text, at, Engine::kClear).Owner();
    SceneObject& box = Panel(root, "Box", At::Left(44, 0, {80, 80}), Theme::kSoftInk, 22).Owner();
    // The inset of 6 comes off the radius as well, 22 - 6 = 16, which keeps the border even round
    // the corners.
    Panel(box, "Inside", At::Fill(6), Theme::kCard, 16);
    Text(root, "Label", text, At::Fill({.left = 110})).alignment = Engine::Align::Left;

    auto& toggle = root.Add<Engine::Toggle>();
    toggle.checkmark = Icon(box, "check", At::Fill(12), Theme::kAction).Owner();
    return toggle;
}

Engine::ScrollView& VerticalScroll(SceneObject& parent, std::string name, At at) {
    SceneObject& root = Sheet(parent, std::move(name), at, Engine::kClear).Owner();
    root.Add<Engine::Mask>();
    auto& view = root.Add<Engine::ScrollView>();
    view.horizontal = false;
    view.content = Group(root, "Content", At::TopRow(0, 0)).RectTransform();
    // With the pivot on the top edge, a height given later extends downwards.
    view.content->SetPivot({0.5F, 1});
    return view;
}

}  // namespace Mosaiq::Ui

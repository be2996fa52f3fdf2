/*
 * Builds dialog cards out of a few small pieces. `Card` sets up the canvas, the dimmed backdrop
 * and the paper card; callers then fill that card through the other builders, which place a
 * `Group` by its centre and put a picture or a label on it. The returned references point into the
 * scene tree, which holds the objects. Draw order follows the order in which children are added,
 * so the sequence of calls within each builder matters.
 */
#include "services/dialog/dialog.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "services/dialog/dimmer.h"

namespace Services::Dialog {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;

constexpr float kTitleSize = 68;
constexpr float kBodySize = 44;
constexpr float kButtonTextSize = 52;
constexpr float kSmallestTextSize = 34;

/// The darker rim that shows under a card or a button.
constexpr Vec2 kRimOffset{0, -12};
constexpr Color kRimShade{0.76F, 0.73F, 0.68F, 1};

constexpr float kPressedScale = 0.92F;
constexpr float kPressSeconds = 0.08F;
constexpr float kEntryScale = 0.6F;
constexpr float kEntrySeconds = 0.3F;

// A type of its own, because `Engine::Global` finds its one shared instance by type.
struct Clicks {
    Engine::Signal<> any;
};

/// On real time, since the game underneath may stand still. The backdrop's dimmer fades it in.
class Entrance : public Engine::Component {
protected:
    void OnEnable() override {
        // Set on each enabling, so a card that is switched off and on again replays its entrance.
        Transform().SetLocalScale(kEntryScale);
        Engine::ScaleTo(Transform(), 1, kEntrySeconds).Ease(Engine::Ease::OutBack).RealTime();
    }
};

Image& Picture(SceneObject& object, const std::string& spritePath, Image::Fit fit, Color color) {
    auto& image = object.Add<Image>(Engine::Assets::LoadSprite(spritePath), fit);
    image.color = color;
    return image;
}

/// A rounded face over its rim, filling `object`.
void Raised(SceneObject& object, const std::string& spritePath, Color face, Color rim) {
    // Read once, so `object` must have its size by now; a later resize does not reach the rim or
    // the face.
    const Vec2 size = object.RectTransform().Size();
    // Added before the face, which then covers all of it but the lowest 12 units.
    Picture(Group(object, "Rim", {kRimOffset, size}), spritePath, Image::Fit::Sliced, rim);
    Picture(Group(object, "Face", {{}, size}), spritePath, Image::Fit::Sliced, face);
}

Engine::Label& Words(SceneObject& object, std::string text, float size, Color ink) {
    auto& label = object.Add<Engine::Label>(std::move(text), size, ink);
    label.minFontSize = kSmallestTextSize;
    return label;
}

}  // namespace

void Button::OnPointerClick(const Engine::PointerEvent& event) {
    // A button that can't be used stays silent, though the base class still gets the event.
    if (IsInteractable()) OnAnyButtonClick().RaiseGuarded();
    Engine::Button::OnPointerClick(event);
}

void Button::OnStateChanged(Engine::ControlState state) {
    Engine::Button::OnStateChanged(state);
    // A squeeze still running would go on writing the same scale as the new one.
    squeeze.Kill();
    const float scale = state == Engine::ControlState::Pressed ? kPressedScale : 1;
    squeeze = Engine::ScaleTo(Transform(), scale, kPressSeconds).RealTime();
}

Engine::Signal<>& OnAnyButtonClick() {
    return Engine::Global<Clicks>().any;
}

SceneObject& Card(SceneObject& root, Layer layer, Vec2 size) {
    Engine::AddScreenCanvas(root, static_cast<int>(layer));
    root.Get<Engine::Raycaster>()->alwaysOn = true;
    auto& backdrop = root.AddChild("Backdrop").Add<Image>(Palette::kBackdrop);
    backdrop.RectTransform().Stretch();
    // The dimmer takes its darkness from the image's colour, so that is set first. With this card
    // alone there is no veil, and it fades to 1 - (1 - 0.7) / 1 = 0.7.
    Dim(backdrop);

    // A sibling of the backdrop, not its child: drawn above it, and scaled without it.
    SceneObject& card = Group(root, "Card", {{}, size});
    Raised(card, "ui/rounded_64", Palette::kPaper, Palette::kCardEdge);
    card.Add<Entrance>();
    return card;
}

SceneObject& Group(SceneObject& parent, std::string name, Place place) {
    SceneObject& group = parent.AddChild(std::move(name));
    group.RectTransform().SetAnchoredPosition(place.centre);
    group.RectTransform().SetSize(place.size);
    return group;
}

Image& Panel(SceneObject& parent, std::string name, Place place, Color color) {
    return Picture(Group(parent, std::move(name), place), "ui/rounded_36", Image::Fit::Sliced, color);
}

Image& Icon(SceneObject& parent, const std::string& spritePath, Place place, Color color) {
    return Picture(Group(parent, "Icon", place), spritePath, Image::Fit::PreserveAspect, color);
}

void Badge(SceneObject& card, const std::string& glyphPath, Color color) {
    // On a card 800 high the centre lies at y = 400, its top edge, so 110 of the 220 units stick
    // out. The 184 disc leaves a paper ring 18 wide.
    SceneObject& badge = Group(card, "Badge", {{0, card.RectTransform().Size().y / 2}, {220, 220}});
    Picture(badge, "ui/circle", Image::Fit::Stretch, Palette::kPaper);
    Icon(badge, "ui/circle", {{}, {184, 184}}, color);
    Icon(badge, glyphPath, {{}, {112, 112}});
}

Engine::Label& Title(SceneObject& parent, std::string text, Place place) {
    return Words(Group(parent, "Title", place), std::move(text), kTitleSize, Palette::kInk);
}

Engine::Label& Body(SceneObject& parent, std::string text, Place place) {
    return Words(Group(parent, "Body", place), std::move(text), kBodySize, Palette::kSoftInk);
}

Button& TextButton(SceneObject& parent, std::string text, Place place, ButtonStyle style) {
    // `text` is copied for the object's name here, since the caption moves it away below.
    SceneObject& object = Group(parent, text, place);
    Raised(object, "ui/rounded_48", style.face, style.face * kRimShade);
    auto& button = object.Add<Button>();
    // Leaves 20 units free at each side and 10 above and below: a 600 x 140 button gets a 560 x
    // 120 caption.
    SceneObject& caption = Group(object, "Label", {{}, place.size - Vec2{40, 20}});
    button.label = Words(caption, std::move(text), kButtonTextSize, style.ink);
    return button;
}

}  // namespace Services::Dialog

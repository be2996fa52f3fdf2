/*
 * Creates the basic widgets that the rest of the theme is built from. Each starts in `Group`,
 * which adds a child and places it; `Sheet` adds a flat image, and `Panel`, `Pill` and `Picture`
 * give that image a shape or a way to fit. Cards, icons, badges, bars and rays combine these. Some
 * sizes are read once at creation, so the parent must have its own size by then.
 */
#include "game/shell/theme/widgets.h"

#include "engine/assets/assets.h"
#include "engine/effects/animator.h"

namespace Mosaiq::Ui {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;

namespace {

constexpr float kRimDepth = 12;
constexpr Color kRimShade{0.74F, 0.71F, 0.67F, 1};
constexpr float kBarInset = 8;
constexpr float kRaysTurnSeconds = 18;

/// The baked corner that needs the least scaling, and is never scaled up when a larger one would do.
int BakedRadiusFor(float radius) {
    for (const int baked : {12, 24, 36, 48}) {
        if (radius <= static_cast<float>(baked)) return baked;
    }
    // Beyond 64 the corner does scale up: a radius of 80 gives a border scale of 1.25.
    return 64;
}

}  // namespace

Engine::Sprite IconSprite(const std::string& icon) {
    return Engine::Assets::LoadSprite("ui/" + icon);
}

SceneObject& Group(SceneObject& parent, std::string name, At at) {
    SceneObject& group = parent.AddChild(std::move(name));
    at.ApplyTo(group.RectTransform());
    return group;
}

Image& Sheet(SceneObject& parent, std::string name, At at, Color color) {
    return Group(parent, std::move(name), at).Add<Image>(color);
}

Image& Panel(SceneObject& parent, std::string name, At at, Color color, float radius) {
    const int baked = BakedRadiusFor(radius);
    Image& panel = Sheet(parent, std::move(name), at, color);
    panel.sprite = IconSprite("rounded_" + std::to_string(baked));
    panel.fit = Image::Fit::Sliced;
    // A radius of 44 takes the corner baked at 48 and scales it by about 0.92.
    panel.borderScale = radius / static_cast<float>(baked);
    return panel;
}

Image& Pill(SceneObject& parent, std::string name, At at, Color color) {
    Image& pill = Sheet(parent, std::move(name), at, color);
    pill.sprite = IconSprite("pill");
    pill.fit = Image::Fit::Sliced;
    // Fits the ends to the height of this moment; a pill whose height changes later needs a new
    // scale to keep them round.
    pill.borderScale = pill.RectTransform().Size().y / pill.sprite->size.y;
    return pill;
}

CardLook CardLook::Of(Color face, float radius) {
    return {face, face * kRimShade, radius};
}

SceneObject& Card(SceneObject& parent, std::string name, At at, CardLook look) {
    SceneObject& card = Group(parent, std::move(name), at);
    // The opposite margins cancel in the size and move the rim 12 down, so it shows below the face
    // and beyond `at`. It has to be added first: the face covers it, and `RaisedButton` finds the
    // two by their order.
    Panel(card, "Rim", At::Fill({.bottom = -kRimDepth, .top = kRimDepth}), look.rim, look.radius);
    Panel(card, "Face", At::Fill(), look.face, look.radius);
    return card;
}

Image& Picture(SceneObject& parent, std::string name, At at) {
    Image& picture = Sheet(parent, std::move(name), at, Engine::kWhite);
    picture.fit = Image::Fit::PreserveAspect;
    // Lets touches through to the button or control that the picture lies on.
    picture.touchTarget = false;
    return picture;
}

Image& Icon(SceneObject& parent, const std::string& icon, At at, Color tint) {
    Image& picture = Picture(parent, icon, at);
    picture.sprite = IconSprite(icon);
    picture.color = tint;
    return picture;
}

Image& Thumbnail(SceneObject& parent, std::string name, At at, float radius) {
    Image& picture = Picture(parent, std::move(name), at);
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = radius;
    return picture;
}

Engine::Label& Text(SceneObject& parent, std::string name, std::string text, At at, float size, Color ink) {
    auto& label = Group(parent, std::move(name), at).Add<Engine::Label>(std::move(text), size, ink);
    label.minFontSize = Theme::kSmallText;
    return label;
}

Engine::Label& Badge(SceneObject& parent, std::string name, std::string text, At at, Color color, Color ink) {
    Image& pill = Pill(parent, std::move(name), at, color);
    pill.touchTarget = false;
    // A pill 70 high gets 70 * 0.58 = 40.6; below about 59 the size stays at 34, and from 90 at
    // 52.
    const float size = std::clamp(pill.RectTransform().Size().y * 0.58F, Theme::kSmallText, Theme::kButtonText);
    Engine::Label& label = Text(pill.Owner(), "Label", std::move(text), At::Fill({.left = 6, .right = 6}), size, ink);
    label.wrap = false;
    return label;
}

Image& Bar(SceneObject& parent, std::string name, At at, Color color) {
    SceneObject& track = Pill(parent, std::move(name), at, Theme::kPanel).Owner();
    // Returns the fill, not the track; in a bar 40 high it is 24 high.
    return Pill(track, "Fill", At::Fill(kBarInset), color);
}

Image& Rays(SceneObject& parent, At at, Color color) {
    Image& rays = Icon(parent, "rays", at, color);
    auto& animator = rays.Owner().Add<Engine::Animator>();
    // A full turn ends at the angle where it began, so the loop has no jump; the speed is 360 / 18
    // = 20 degrees a second.
    animator.states["Turn"] = {
        .tracks = {Engine::Track::Rotation(rays.Transform(), {{0, 0}, {kRaysTurnSeconds, -360}})}, .loop = true};
    animator.Play("Turn");
    return rays;
}

}  // namespace Mosaiq::Ui

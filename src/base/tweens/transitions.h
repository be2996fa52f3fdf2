/*
 * Ties properties to the engine tweens that animate them, so that the base classes can reset,
 * finish and configure the kinds alike. The `Properties` aliases name the target type, the value
 * type and the setter or field. `ResetState` and `ToEndState` write through these, while
 * `MakeTween` hands `to`, `punch` or `strength` to the engine. `from` is not passed to the engine,
 * so a tween starts at it only after `ResetState` has run.
 */
#pragma once

#include <string>

#include "base/tweens/property_transition.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace Zeltor::Base {
namespace Properties {

using Engine::RectTransform;
using Engine::Transform;
using Engine::Vec2;

using Position = PropertyOf<Transform, Vec2, &Transform::SetLocalPosition>;
using Rotation = PropertyOf<Transform, float, &Transform::SetLocalRotation>;
using Scale = PropertyOf<Transform, Vec2, static_cast<void (Transform::*)(Vec2)>(&Transform::SetLocalScale)>;
using AnchoredPosition = PropertyOf<RectTransform, Vec2, &RectTransform::SetAnchoredPosition>;
using SizeDelta = PropertyOf<RectTransform, Vec2, &RectTransform::SetSizeDelta>;
using Color = PropertyOf<Engine::Graphic, Engine::Color, &Engine::Graphic::color>;
using Alpha = PropertyOf<Engine::Graphic, float, &Engine::Graphic::SetAlpha>;
using SpriteAlpha = PropertyOf<Engine::SpriteRenderer, float, &Engine::Graphic::SetAlpha>;
using GroupAlpha = PropertyOf<Engine::CanvasGroup, float, &Engine::CanvasGroup::alpha>;
using Fill = PropertyOf<Engine::Image, float, &Engine::Image::fillAmount>;
using Text = PropertyOf<Engine::Label, std::string, &Engine::Label::text>;

}  // namespace Properties

/// Shows or hides the target's object.
class TweenActive : public TweenTransition {
public:
    Engine::Ref<Engine::Transform> target;
    bool active = false;

    // The start state is the opposite of the wanted one: with `active` true the object is hidden
    // first and shown when the tween ends.
    void ResetState() override { target->Owner().SetActive(!active); }
    void ToEndState() override { target->Owner().SetActive(active); }

protected:
    // Ignores `duration`; to switch later, set `delay`, which `CreateTween` adds to the tween.
    Engine::Tween MakeTween() override;
};

class TweenAlpha : public RangeTransition<Properties::Alpha> {
    Engine::Tween MakeTween() override { return Engine::FadeTo(*target, to, duration); }
};

// The target is typed as a sprite renderer, though its alpha is set through the setter of
// `Graphic`.
class TweenSpriteAlpha : public RangeTransition<Properties::SpriteAlpha> {
    Engine::Tween MakeTween() override { return Engine::FadeTo(*target, to, duration); }
};

// Fades the one `alpha` field of a canvas group, not the alpha of a graphic.
class TweenFade : public RangeTransition<Properties::GroupAlpha> {
    Engine::Tween MakeTween() override { return Engine::FadeTo(*target, to, duration); }
};

class TweenColor : public RangeTransition<Properties::Color> {
public:
    // Set in the constructor, because `to` is inherited and cannot be given another default
    // initialiser here.
    TweenColor() { to = Engine::kBlack; }

private:
    Engine::Tween MakeTween() override { return Engine::ColorTo(*target, to, duration); }
};

class TweenFillAmount : public RangeTransition<Properties::Fill> {
    Engine::Tween MakeTween() override { return Engine::FillTo(*target, to, duration); }
};

// Moves the anchored position of a rect transform; `TweenLocalPosition` moves the local position
// of a plain transform.
class TweenAnchorPosition : public RangeTransition<Properties::AnchoredPosition> {
    Engine::Tween MakeTween() override { return Engine::AnchoredMoveTo(*target, to, duration); }
};

class TweenLocalPosition : public RangeTransition<Properties::Position> {
    Engine::Tween MakeTween() override { return Engine::LocalMoveTo(*target, to, duration); }
};

class TweenLocalRotate : public RangeTransition<Properties::Rotation> {
public:
    Engine::RotateMode mode = Engine::RotateMode::Fast;

private:
    Engine::Tween MakeTween() override { return Engine::LocalRotateTo(*target, to, duration, mode); }
};

class TweenScale : public RangeTransition<Properties::Scale> {
    Engine::Tween MakeTween() override { return Engine::ScaleTo(*target, to, duration); }
};

class TweenSizeDelta : public RangeTransition<Properties::SizeDelta> {
public:
    bool snapping = false;

private:
    Engine::Tween MakeTween() override { return Engine::SizeDeltaTo(*target, to, duration, snapping); }
};

/// Types the label's text.
class TweenText : public RangeTransition<Properties::Text> {
public:
    bool richTextEnabled = true;
    Engine::ScrambleMode scrambleMode = Engine::ScrambleMode::None;
    std::string scrambleChars;

private:
    Engine::Tween MakeTween() override {
        // The braces fill the engine's options by position, so the order of these three matters.
        return Engine::TypeTo(*target, to, duration, {richTextEnabled, scrambleMode, scrambleChars});
    }
};

// `punch` is the size of the swing and not a destination: `ToEndState` puts back `from`.
class TweenPunchAnchorPosition : public PunchTransition<Properties::AnchoredPosition> {
public:
    bool snapping = false;

private:
    Engine::Tween MakeTween() override {
        return Engine::PunchAnchoredPosition(*target, punch, duration, Swing(), snapping);
    }
};

class TweenPunchRotation : public PunchTransition<Properties::Rotation> {
    Engine::Tween MakeTween() override { return Engine::PunchRotation(*target, punch, duration, Swing()); }
};

class TweenPunchScale : public PunchTransition<Properties::Scale> {
    Engine::Tween MakeTween() override { return Engine::PunchScale(*target, punch, duration, Swing()); }
};

// `ShakeTransition` makes the tween with the engine function given as its second argument, so
// these kinds need no body. `strength` has the type of the property: a vector for position and
// scale, a single number for rotation.
class TweenShakePosition : public ShakeTransition<Properties::Position, Engine::ShakePosition> {};
class TweenShakeRotation : public ShakeTransition<Properties::Rotation, Engine::ShakeRotation> {};
class TweenShakeScale : public ShakeTransition<Properties::Scale, Engine::ShakeScale> {};

}  // namespace Zeltor::Base

#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Services::Dialog {

/// The shade behind a popup or a card, on its backdrop image. However many are stacked, the screen behind them dims
/// once, and a popup under the top one stays readable: the lowest backdrop shades the screen, and the top one lays a
/// light veil over the popups beneath it, the two together as dark as one shade. The backdrops between are clear.
/// Each still takes every touch.
///
/// A part of the screen that is drawn above popups, such as a banner, has a shade of its own that is none of these: it
/// stays clear under the popups beneath it, and darkens with the screen behind under one above it, so that whatever
/// lies under the top card, that part is as dark as the rest of the screen.
class Dimmer : public Engine::Component {
public:
    enum class Role { Backdrop, ScreenPart };

    /// As dark as the backdrop's own colour says.
    explicit Dimmer(Engine::Image& backdrop, Role role = Role::Backdrop)
        : backdrop(backdrop), shadeAlpha(backdrop.color.a), role(role) {}

    /// A popup that is on its way out hands its shade on at once, so that the two cross-fade.
    void SetLeaving(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shares the shade out among those that are enabled and staying.
    static void Settle();
    void FadeTo(float value);
    void ClearAtOnce();

    Engine::Ref<Engine::Image> backdrop;
    float shadeAlpha;
    Role role;
    bool leaving = false;
    /// What it fades to.
    float alpha = 0;
    Engine::Tween fade;
};

/// Gives `backdrop`, on an object of its own, a dimmer.
Dimmer& Dim(Engine::Image& backdrop);
/// Gives `shade`, which lies over a part of the screen drawn above popups, on an object of its own, a dimmer that
/// darkens it with the screen under a card above it. It takes no touches.
Dimmer& DimWithScreen(Engine::Image& shade);

}  // namespace Services::Dialog

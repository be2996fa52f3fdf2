#include "services/dialog/dimmer.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace Services::Dialog {
namespace {

/// As quick as a popup's own fade, and on real time, since the game underneath may stand still.
constexpr float kFadeSeconds = 0.14F;
/// Of the shade, over what lies beneath the top popup: it stays readable and is plainly beneath.
constexpr float kVeilShare = 0.45F;

/// Those that are enabled, in no order.
struct Dimmers {
    std::vector<Engine::Ref<Dimmer>> enabled;
};

/// Sorts as drawn: by the order of the canvas that sorts it, then by place in the hierarchy.
std::vector<int> DrawRank(const Engine::Transform& transform) {
    std::vector<int> rank;
    int sortingOrder = 0;
    for (const Engine::Transform* at = &transform; at; at = at->Parent()) {
        rank.push_back(at->SiblingIndex());
        const auto* canvas = at->Owner().Get<Engine::Canvas>();
        if (canvas && (canvas->IsRoot() || canvas->overrideSorting)) {
            sortingOrder = canvas->sortingOrder;
            break;
        }
    }
    rank.push_back(sortingOrder);
    std::ranges::reverse(rank);
    return rank;
}

}  // namespace

Dimmer& Dim(Engine::Image& backdrop) {
    return backdrop.Owner().Add<Dimmer>(backdrop);
}

Dimmer& DimWithScreen(Engine::Image& shade) {
    shade.touchTarget = false;
    return shade.Owner().Add<Dimmer>(shade, Dimmer::Role::ScreenPart);
}

void Dimmer::OnEnable() {
    leaving = false;
    alpha = 0;
    fade.Kill();
    backdrop->SetAlpha(0);
    Engine::Global<Dimmers>().enabled.emplace_back(this);
    Settle();
}

void Dimmer::OnDisable() {
    std::erase_if(Engine::Global<Dimmers>().enabled, [this](const auto& dimmer) { return !dimmer || dimmer == this; });
    Settle();
}

void Dimmer::SetLeaving(bool value) {
    if (std::exchange(leaving, value) != value) Settle();
}

void Dimmer::Settle() {
    auto& enabled = Engine::Global<Dimmers>().enabled;
    std::erase_if(enabled, [](const auto& dimmer) { return !dimmer; });
    std::vector<std::pair<std::vector<int>, Dimmer*>> staying, parts;
    for (const auto& dimmer : enabled) {
        if (dimmer->leaving) continue;
        (dimmer->role == Role::ScreenPart ? parts : staying).emplace_back(DrawRank(dimmer->Transform()), dimmer.Get());
    }
    std::ranges::sort(staying);
    float under = 0;
    if (!staying.empty()) {
        Dimmer& lowest = *staying.front().second;
        Dimmer& top = *staying.back().second;
        // The two shades together are as dark as one over the screen behind, and the veil alone lies over the popups
        // beneath the top one.
        const float veil = &top == &lowest ? 0 : top.shadeAlpha * kVeilShare;
        under = std::max(1 - (1 - lowest.shadeAlpha) / (1 - veil), 0.0F);
        for (const auto& [rank, dimmer] : staying) {
            dimmer->FadeTo(dimmer == &lowest ? under : dimmer == &top ? veil : 0);
        }
    }
    // A part between the lowest and the top has only the veil over it, and takes beneath that the shade that the lowest
    // gives the screen. The lowest shades one beneath it with the screen, and one above the top stays clear.
    for (const auto& [rank, part] : parts) {
        const bool between = !staying.empty() && staying.front().first < rank && rank < staying.back().first;
        // A card above goes at once, and takes the part's shade with it.
        between ? part->FadeTo(under) : part->ClearAtOnce();
    }
}

void Dimmer::ClearAtOnce() {
    alpha = 0;
    fade.Kill();
    backdrop->SetAlpha(0);
}

void Dimmer::FadeTo(float value) {
    if (std::exchange(alpha, value) == value) return;
    fade.Kill();
    fade = Engine::FadeTo(*backdrop, value, kFadeSeconds).RealTime();
}

}  // namespace Services::Dialog

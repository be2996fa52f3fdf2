/*
 * Builds the feedback objects of a level and fills in the components that play them: a cross for a
 * mistake, the bounce of a stuck sticker and the stars that sweep over a finished picture. Nothing
 * plays here; each builder only leaves the values that the play methods read later.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay/feedback/correct_sticker_anim.h"
#include "game/gameplay/feedback/gameplay_completed_level.h"
#include "game/gameplay/feedback/wrong_signal.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

using Engine::SceneObject;
using Engine::Track;

WrongSignal& BuildWrongSignal(SceneObject& parent) {
    SceneObject& root = Ui::Group(parent, "WrongSignal", At::Centre(0, 0, {130, 130}));
    auto& signal = root.Add<WrongSignal>();
    auto& canvas = root.Add<Engine::Canvas>();
    // With a sorting order of its own the cross shows above the board and the header, whatever its
    // parent is.
    canvas.overrideSorting = true;
    canvas.sortingOrder = Theme::kHeldPieceOrder;

    // The tracks move this disc and not the root, because PlayAnim places the root at the pointer.
    // The cross is a child of the disc, so it shakes and fades with it.
    SceneObject& disc = Ui::Icon(root, "circle", At::Fill()).Owner();
    Ui::Icon(disc, "cross", At::Fill(26));
    signal.playingName = "Wrong";
    signal._animator = root.Add<Engine::Animator>();
    signal._animator->states[signal.playingName] = {
        .tracks = {Track::Scale(disc.Transform(), {{0, 0.4F}, {0.1F, 1.15F}, {0.18F, 1}}),
                   Track::X(disc.Transform(), {{0.15F, 0}, {0.21F, -14}, {0.29F, 14}, {0.37F, -8}, {0.43F, 0}}),
                   Track::Fade(disc.Add<Engine::CanvasGroup>(), {{0.5F, 1}, {0.7F, 0}})},
        .onEnd = {&signal, &WrongSignal::OnAnimCompleted}};
    return signal;
}

void BuildCorrectStickerAnim(SceneObject& root) {
    auto& effect = root.Add<CorrectStickerAnim>();
    effect.correctStickerAnim = root.Add<Zeltor::Base::TweenAnimation>();
    // The root is only a first target; Play puts the sticker in its place.
    effect.punchScale = effect.correctStickerAnim->Add<Zeltor::Base::TweenPunchScale>(root.Transform(), 0.45F);
    effect.punchScale->from = {1, 1};
    effect.punchScale->punch = {0.16F, 0.16F};
    effect.punchScale->vibrato = 7;
    effect.punchScale->elasticity = 0.4F;
}

GameplayCompletedLevel& BuildCompletionSweep(SceneObject& parent) {
    SceneObject& root = Ui::Group(parent, "CompletionSweep", At::Fill());
    auto& sweep = root.Add<GameplayCompletedLevel>();
    sweep.paintingBeginPos = root.AddChild("Begin").Transform();
    sweep.paintingEndPos = root.AddChild("End").Transform();

    auto& stars = Ui::Group(root, "Stars", At::Centre(0, 0, {1060, 24})).Add<Engine::ParticleSystem>();
    stars.sprite = Ui::IconSprite("sparkle");
    stars.palette = {Engine::kWhite, Theme::kProgress, Engine::Color::Rgb(0xffe58a)};
    stars.burst = 24;
    // At 150 a second and at most 0.8 seconds of life, about 120 stars are alive at once, besides
    // the burst of 24.
    stars.birthsPerSecond = 150;
    stars.lifeSecondsRange = {0.35F, 0.8F};
    stars.sizeRange = {30, 96};
    stars.speedRange = {10, 90};
    stars.spinRange = {-120, 120};
    stars.leaveBehind = true;
    sweep.lightStarFx = stars;
    return sweep;
}

}  // namespace Mosaiq

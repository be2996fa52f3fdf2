/*
 * Assembles the slot marker and the compass arrow from plain widgets and fills in the references
 * that their components work with. Both builders return the component, not yet set up for a
 * target.
 */
#include "game/gameplay/tools/finding_piece_circle.h"
#include "game/gameplay/tools/navigated_arrow.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

using Engine::SceneObject;

FindingPieceCircle& BuildFindingCircle(SceneObject& parent) {
    SceneObject& root = parent.AddChild("FindingCircle");
    auto& circle = root.Add<FindingPieceCircle>();
    At ring = At::Fill();
    // These anchors leave 15% free on each side, so in a parent 200 wide the ring's area is 140.
    ring.anchorMin = {0.15F, 0.15F};
    ring.anchorMax = {0.85F, 0.85F};
    // In the action colour, as all that asks for a touch; the sparkles and the blinking slot are the progress gold.
    circle.halo = Ui::Icon(Ui::Group(root, "Halo", ring), "ring", At::Fill(-30), Theme::kAction).Owner();
    // IsMarking reads this state, so an active halo would make a new circle claim the slot with id
    // 0.
    circle.halo->SetActive(false);
    // A sibling of the halo, not its child, so that Stop can switch the halo off without cutting
    // off the sparkles.
    auto& sparkles = Ui::Group(root, "Sparkles", ring).Add<Engine::ParticleSystem>();
    sparkles.sprite = Ui::IconSprite("sparkle");
    sparkles.palette = {Theme::kProgress, Theme::kProgress, Theme::kCard};
    sparkles.source = Engine::ParticleSystem::Source::EdgeOfEllipse;
    sparkles.burst = 16;
    // With lives of 0.5 to 0.9 seconds, this keeps between 20 and 36 sparkles alive once the first
    // burst has gone.
    sparkles.birthsPerSecond = 40;
    sparkles.lifeSecondsRange = {0.5F, 0.9F};
    sparkles.sizeRange = {28, 52};
    sparkles.spinRange = {-90, 90};
    circle.fx = sparkles;
    return circle;
}

NavigatedArrow& BuildNavigatedArrow(SceneObject& parent) {
    SceneObject& root = Ui::Group(parent, "NavigatedArrow", At::Centre(0, 0, {150, 150}));
    auto& arrow = root.Add<NavigatedArrow>();
    arrow._canvasGroup = root.Add<Engine::CanvasGroup>();
    // The arrow lies over the middle of the board, which must still get the touches there.
    arrow._canvasGroup->blocksTouches = false;

    SceneObject& pointer = Ui::Group(root, "Pointer", At::Fill());
    arrow.objRotate = pointer.Transform();
    // The quarter turn makes the icon point right while its parent is unturned, as the angle set
    // on objRotate expects.
    Ui::Icon(pointer, "arrow", At::Right(44, 0, {120, 120}), Theme::kReward).Transform().SetLocalRotation(-90);
    Ui::Icon(root, "circle", At::Fill(), Theme::kReward);
    // Inset by 8, this disc leaves a rim of the one beneath: 134 across on 150.
    Ui::Icon(root, "circle", At::Fill(8));
    SceneObject& hand = Ui::Group(root, "Hand", At::Fill());
    arrow.clockwise = hand.Transform();
    // Off centre in a group that fills the dial, so turning the group carries the dot round.
    Ui::Icon(hand, "circle", At::Top(0, -22, {18, 18}), Theme::kAction);
    arrow.timeTxt = Ui::Text(root, "Time", "", At::Fill(), Theme::kSmallText);
    return arrow;
}

}  // namespace Mosaiq

#include "drive/player.h"

#include "drive/inspect.h"
#include "drive/obstacles.h"
#include "engine/core/time.h"
#include "engine/ui/events/event_system.h"
#include "game/gameplay/session/gameplay_manager.h"

namespace Drive {
namespace {

using Engine::Vec2;
using namespace Mosaiq::Gameplay::Scripts;

constexpr double kPatienceSeconds = 30;
constexpr int kFinger = 0;
constexpr int kLookFrames = 4;
constexpr int kDragFrames = 4;
/// Long enough for a resting finger to lose its speed, and for the picture to spring back.
constexpr double kSettleSeconds = 0.5;
/// Of the view's shorter side, so that a tall view keeps as narrow a margin at its sides as at its top: with a margin
/// that grows with the height, a slot by the side of a picture that fills the width could never be reached.
constexpr float kViewMargin = 0.02F;
/// Of the view's size.
constexpr float kLongestPan = 0.45F;

/// Throws once the player has tried for too long.
class Patience {
public:
    void Spend(const char* trouble) const {
        if (Engine::Time::RealSeconds() > deadline) throw PlayerIsStuck(trouble);
    }

private:
    double deadline = Engine::Time::RealSeconds() + kPatienceSeconds;
};

Vec2 CentreOf(const Engine::Component& component) {
    return WindowRect(component.Owner()).Centre();
}

bool HasWon() {
    return Player::Board() && GameplayManager::Instance()->HasWon();
}

}  // namespace

GameplayMap* Player::Board() {
    return GameplayManager::Initialized() ? GameplayManager::Instance()->Map() : nullptr;
}

void Player::Place(int count) {
    for (int i = 0; i < count; ++i) PlaceOne();
}

void Player::Finish() {
    while (!HasWon()) PlaceOne();
}

void Player::PlaceOne() {
    const Vec2 target = Prepare();
    const Engine::Ref<GameplayMap> board = Board();
    const auto [piece, slot] = board->GetNextPiece();
    if (board->CurrentMode() == Mosaiq::ModePlay::Challenge) {
        game.Tap(target);
    } else {
        game.Drag(*TouchPoint(piece->Owner()), target, kDragFrames);
    }
    if (!piece->IsCompleted()) throw PlayerIsStuck("The board refused the piece " + slot->Name());

    // A stuck slot is completed, and a found one is gone.
    for (const Patience patience; !slot->IsCompleted() && slot->Owner().IsActiveSelf(); game.Step()) {
        patience.Spend("The fold did not end");
    }
}

Vec2 Player::Prepare() {
    if (game.IsPaused()) throw PlayerIsStuck("The game is paused");
    for (const Patience patience;; game.Step(kLookFrames)) {
        if (HasWon()) throw PlayerIsStuck("The picture is complete");
        patience.Spend("No piece can be placed");
        if (const auto target = Approach()) return *target;
    }
}

std::optional<Vec2> Player::Approach() {
    if (const auto wayPast = WayPastObstacle()) {
        game.Tap(*wayPast);
        return std::nullopt;
    }
    if (!Board() || !Engine::EventSystem::Current().IsEnabled()) return std::nullopt;
    const auto [piece, slot] = Board()->GetNextPiece();
    if (!piece || !TouchPoint(piece->Owner())) return std::nullopt;
    if (slot->Picture() && slot->Picture()->IsActive()) return CentreOf(*slot->Picture()->OrderPiece(slot->Id()));

    if (const SubPictureHolder& holder = *GameplayManager::Instance()->subPictureHolder; holder.IsActive()) {
        game.Tap(CentreOf(*holder.closeBtn));
        return std::nullopt;
    }
    if (piece->IsSubPiece()) {
        const StickerPiece* opener = Board()->TargetOf(*piece);
        if (const auto point = opener ? InView(*opener, TouchPoint(opener->Owner())) : std::nullopt) game.Tap(*point);
        return std::nullopt;
    }
    const bool taps = Board()->CurrentMode() == Mosaiq::ModePlay::Challenge;
    return InView(*slot, taps ? TouchPoint(slot->Owner()) : CentreOf(*slot));
}

std::optional<Vec2> Player::InView(const StickerPiece& slot, std::optional<Vec2> point) {
    const Engine::Rect view = WindowRect(Board()->scroller->Owner());
    const float margin = std::min(view.size.x, view.size.y) * kViewMargin;
    if (point && Engine::Edges::All(margin).Shrink(view).Contains(*point)) return point;

    const Vec2 from = TouchPoint(Board()->scroller->Owner()).value_or(view.Centre());
    const Vec2 pull = glm::clamp(view.Centre() - CentreOf(slot), -view.size * kLongestPan, view.size * kLongestPan);
    // Anything shorter would be a tap, which in a challenge costs a heart.
    if (glm::length(pull) < 2 * Engine::EventSystem::Current().DragThreshold()) return std::nullopt;
    game.Down(kFinger, from);
    game.Move(kFinger, from + pull);
    game.Wait(kSettleSeconds);
    game.Up(kFinger);
    game.Wait(kSettleSeconds);
    return std::nullopt;
}

}  // namespace Drive

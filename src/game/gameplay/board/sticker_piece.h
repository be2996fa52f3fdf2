#pragma once

#include <string>

#include "engine/effects/animator.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/game_enums.h"

namespace Mosaiq::Gameplay::Scripts {

class GameplayMap;
class SubStickerPiece;

/// One slot of a picture or of a sub-picture.
class StickerPiece : public Engine::Component, public Engine::ClickHandler {
public:
    /// The states of the animator on `subPieceHint`.
    static constexpr auto kHintRests = "Rest";
    static constexpr auto kHintBeckons = "Beckon";

    Engine::Ref<Engine::Image> itemImg;
    Engine::Sprite pictureSprite;
    /// The slot while it is empty, and the sticker's back while it folds.
    Engine::Sprite emptySprite;
    /// Of the tray sprite, which is loaded when its piece comes.
    std::string whiteBorderSpritePath;
    /// The number marker, which travels to the tray with the piece.
    Engine::Ref<Engine::Image> circleImg;
    Engine::Ref<Engine::Label> circleIndexTxt;
    /// The number that stays on the slot.
    Engine::Ref<Engine::Label> myNumberTxt;
    Engine::Template stickerFoldPb;
    /// Lifts the slot's touch area above its neighbours while it is sought in the challenge.
    Engine::Ref<Engine::Canvas> myHitbox;

    // Optional: a dance in place of the usual bounce, and an animated sticker in place of the image.
    Engine::Ref<Engine::Animator> _animator;
    std::string animDacingName;
    Engine::Ref<Engine::SceneObject> spineObj;

    /// The sub-picture that it opens once it is completed, if any.
    Engine::Template subStickerPb;
    Engine::Ref<Engine::SceneObject> subPieceHint;
    /// All that the hint covers, with its hand at the lowest.
    Engine::Ref<const Engine::RectTransform> hintReach;
    /// Its piece goes into a sub-picture.
    bool isSubSticker = false;
    /// Inside a sub-picture: the id of the board's slot that it stands for.
    int customId = -1;

    /// A slot of the main picture.
    void Setup(int id, GameplayMap& map, ModePlay mode, bool isTicked);
    /// A slot inside a sub-picture.
    void Setup(GameplayMap& map);

    int Id() const { return _id; }
    bool HasSubPiece() const { return static_cast<bool>(subStickerPb); }
    bool IsSubSticker() const { return isSubSticker; }
    bool IsMatched() const { return _isMatched; }
    bool IsCompleted() const { return isCompleted; }
    /// What the tray shows.
    Engine::Sprite Sprite() const;
    std::string NameSprite() const { return itemImg->sprite->Name(); }
    Engine::SceneObject& WaitingIndexObj() const { return circleImg->Owner(); }

    /// A piece has been accepted for it, and is still folding.
    void SetMatch();
    void SetCompleted();
    void Dancing();
    /// Peels the sticker off the picture and hides the slot.
    void TakeOut(Engine::Delegate<> onCompleted);
    void HideNumber() const;
    void PlayAnimFinding();
    void StopAnimFinding() const;

    /// The sub-picture that it opens; 0 until that exists.
    int IdStickerPicture() const { return idStickerPicture; }
    void AssignSubPicture(int id);
    /// While a piece waits for its sub-picture, the hint asks for a tap.
    void Beckon(bool wanted);
    /// While a hand taps at the slot, it is brought into view with room for the hand, now and every few seconds.
    void KeepInView(const Engine::RectTransform& hand);
    void StopKeepingInView();
    /// All that the hand which taps at it covers, or null.
    const Engine::RectTransform* TappingHand() const { return tappingHand; }
    /// The sub-picture that its piece goes into; null until that exists.
    SubStickerPiece* Picture() const;
    void AssignPicture(SubStickerPiece& picture);
    bool IsPictureActive(int id) const;

    void Hide() const;
    void SetAsLast() const { Transform().SetAsLastSibling(); }
    void SetAsFirst() const { Transform().SetAsFirstSibling(); }
    void PlayAnimScale();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void Join(int id, GameplayMap& map);
    Engine::Routine StayInView();

    int _id = 0;
    bool _canClick = false;
    bool _isMatched = false;
    bool isCompleted = false;
    int idStickerPicture = 0;
    Engine::Vec2 startScale{1, 1};
    Engine::Ref<GameplayMap> myMap;
    Engine::Ref<SubStickerPiece> myPicture;
    Engine::Tween _tweenScale;
    Engine::Tween _tweenColor;
    Engine::Ref<const Engine::RectTransform> tappingHand;
    Engine::RoutineHandle keepingInView;
};

}  // namespace Mosaiq::Gameplay::Scripts

#pragma once

#include <string>

#include "engine/effects/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/image.h"
#include "game/data/game_enums.h"
#include "game/gameplay/fold/sticker_fold_animation.h"

namespace Mosaiq::Gameplay::Scripts {

/// One piece of the tray: dragged to its slot, or in the challenge the silhouette of what is sought.
class WaitingPiece : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    Engine::Ref<Engine::Image> itemImg;
    /// Stays in the tray while the piece is away.
    Engine::Ref<Engine::Image> coverBlurImg;
    Engine::Ref<Engine::Animator> _animator;
    std::string animSpawnName;
    Engine::Template stickerFoldPb;
    /// A piece that is let go at this height or lower returns without a word.
    Engine::Ref<Engine::Transform> tfWrongLine;
    /// Lifts the piece above the HUD while it is held.
    Engine::Ref<Engine::Canvas> heldCanvas;

    /// A held piece takes the scale of `mapParent`, when there is one.
    void Setup(int id, Engine::Sprite sprite, Engine::Transform* mapParent, Engine::SceneObject& indexObj,
               ModePlay mode, bool isSubPiece);
    void AssignSize(Engine::Vec2 stickerSize, Engine::Sprite colorSprite, Engine::Sprite backSprite);
    void Assign(int pictureId) { idPicture = pictureId; }
    void Assign(bool isHardMode);
    void Spawn() const;

    /// That of its slot.
    int Id() const { return _id; }
    bool IsSubPiece() const { return subPiece; }
    /// The sub-picture that it goes into; 0 until that exists.
    int IdPicture() const { return idPicture; }
    /// From the moment that it is accepted.
    bool IsCompleted() const { return isCompleted; }
    bool IsHeld() const { return isHeld; }

    /// Folds down onto the slot that is now its parent.
    void OnVerified(Engine::Delegate<> onCompleted);
    /// In the challenge: takes on its colours and leaves the tray.
    void OnFound();
    /// Back to the tray.
    void OnWrong() const;
    /// Ends the fold: the piece leaves, and the caller of `OnVerified` is told.
    void OnAnimCompleted() const;

    void ChangeSprite(Engine::Sprite sprite);
    static FoldDirection GetFoldDirection();
    static void ScaleImage(Engine::Image& image) { image.SetNativeSize(); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void TakeNumber(Engine::SceneObject& indexObj);
    void ShowNumber(bool show) const;
    void SetHeld(bool held);
    Engine::SceneObject& TrayEntry() const { return _myParent->Parent()->Owner(); }

    int _id = 0;
    int idPicture = 0;
    bool canDrag = false;
    bool isHeld = false;
    bool subPiece = false;
    bool isCompleted = false;
    bool _isHardMode = false;
    Engine::Ref<Engine::Transform> _myParent;
    Engine::Ref<Engine::Transform> _dragingParent;
    Engine::Ref<Engine::SceneObject> myIndexObj;
    Engine::Sprite borderSprite;
    Engine::Sprite _colorSprite;
    Engine::Sprite _backSprite;
    Engine::Vec2 _stickerSize{};
    Engine::Delegate<> OnVerifiedCompleted;
};

/// One entry of the tray, with its piece.
void BuildTrayEntry(Engine::SceneObject& root);

}  // namespace Mosaiq::Gameplay::Scripts

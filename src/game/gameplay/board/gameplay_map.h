#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/scroll/scroll_view.h"
#include "game/data/configs/gameplay_setting.h"
#include "game/gameplay/board/sticker_piece.h"
#include "game/gameplay/board/underlay.h"
#include "game/gameplay/feedback/wrong_signal.h"
#include "game/gameplay/hud/gameplay_ui.h"
#include "game/gameplay/subpictures/sub_picture_holder.h"
#include "game/gameplay/tools/finding_piece_circle.h"
#include "game/gameplay/tools/navigated_arrow.h"
#include "game/gameplay/tray/waiting_piece.h"

namespace Mosaiq::Gameplay::Scripts {

/// The board: a picture that pans and zooms, its slots, and the pieces that it deals into the tray. It judges drops and
/// counts slots. Saving and rewards are the controller's, which hears of them through `GameplayEventManager`.
class GameplayMap : public Engine::Component {
public:
    Engine::Ref<Engine::ScrollView> scroller;
    /// The picture, which is scaled to zoom.
    Engine::Ref<Engine::RectTransform> map;
    // How far the view can be panned past the picture.
    float widthExtend = 300;
    float topExtend = 400;
    float botExtend = 280;
    // A value above 0 replaces the setting's.
    float minZoomMapValue = -1;
    float maxZoomMapValue = -1;
    float defaultZoomMapValue = -1;
    /// A slot's index is its id.
    std::vector<Engine::Ref<StickerPiece>> pieceData;
    Engine::Template waitingPiecePb;
    Engine::Template correctStickerAnim;
    /// The pale background, which hides the coloured one as far as it is filled.
    Engine::Ref<Engine::Image> coverImg;
    Engine::Ref<Underlay> backgroundImg;
    // Where the completion sweep ends, and where it begins.
    Engine::Ref<Engine::Transform> configTopArea;
    Engine::Ref<Engine::Transform> configBotArea;

    void Assign(NavigatedArrow& navigatedArrow, WrongSignal& wrongSignal, FindingPieceCircle& circle);
    void Assign(bool isHard) { isHardMode = isHard; }
    virtual void Setup(const GameplaySetting& setting, GameplayUI& ui, SubPictureHolder& holder, ModePlay modePlay);
    /// Before `Setup`: every slot starts completed.
    void SetUnlockAllSticker() { isUnlockAllSticker = true; }
    /// Makes the picture look finished. It needs no `Setup`.
    void SetMapForScreenShot() const;

    ModePlay CurrentMode() const { return mode; }
    bool IsHardMode() const { return isHardMode; }
    Engine::Image& CoverImg() const { return *coverImg; }
    int TotalPiece() const { return static_cast<int>(pieceData.size()); }
    int TotalStickerCompleted() const { return totalStickerCompleted; }
    /// Whether the slot that is being accepted, and is not counted yet, is the last one.
    bool IsCompletedMap() const { return totalStickerCompleted + 1 == PiecesToComplete(); }
    /// In the order in which they came; finished ones stay.
    const std::vector<Engine::Ref<WaitingPiece>>& WaitingPieces() const { return waitingPieces; }
    /// The first unfinished piece and its slot, or two nulls.
    std::pair<WaitingPiece*, StickerPiece*> GetNextPiece() const;
    /// The slot that the player looks for on the main picture: the piece's own, or the one that opens its sub-picture.
    /// Null while that sub-picture does not exist.
    StickerPiece* TargetOf(const WaitingPiece& piece) const;
    /// Ends the folds and peels in progress at once, so that their moves are counted and saved.
    void FinishFolds() const;

    virtual void GetClickObject(Engine::Transform& tapped);
    /// The glass.
    virtual void OnClickFindPiece();
    /// The compass.
    virtual void OnClickNavigateToNextPiece();

    float CurrentScale() const { return currentScale; }
    void ZoomWithScale(float scale);
    /// Keeps the point between the fingers where it is, as far as the picture's edges allow.
    void GetPanZoom(float value);
    /// Keeps this world point where it is, as far as the picture's edges allow. Not while the view is locked or a piece
    /// is held.
    void ZoomAbout(float scale, Engine::Vec2 focus);
    void Zoom(float increment) { GetPanZoom(increment); }
    void SetActiveScoller(bool active) const { scroller->SetEnabled(active); }
    // Neither of these moves the picture under the player's hand: while a finger is down, or the picture still glides
    // after a fling, they wait. Both show the slot with all that marks it, the glass's ring or a hand that taps at it,
    // also at an edge of the picture.
    /// Brings the slot as near to the middle of the view as the picture's edges allow.
    void ScrollTo(const StickerPiece& slot);
    /// Scrolls to the slot unless all of it shows already, so that nothing points at what the player can't see.
    void BringIntoView(const StickerPiece& slot);
    /// While a hand leads to the slot: the slot is brought into view with room for the hand on it, and brought back as
    /// soon as the player lets the picture go whenever it has left the view.
    void KeepInView(const StickerPiece& slot, const Engine::RectTransform& hand);
    void StopKeepingInView();
    /// The world point nearest to `wanted` at which all of the hand, whose pivot is its fingertip, shows between the
    /// header and the tray.
    Engine::Vec2 WhereShown(const Engine::RectTransform& hand, Engine::Vec2 wanted) const;
    /// Shows the whole picture again, over a second, and keeps it so whatever the fingers do.
    void SetToDefaultZoom(Engine::Delegate<> onCompleted);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { FinishFolds(); }

    /// A challenge leaves its last sticker on the picture.
    int PiecesToComplete() const { return TotalPiece() - (mode == ModePlay::Challenge ? 1 : 0); }
    void SetTotalStickerCompleted(int count);
    /// Deals the next piece, counting on the way the slots that were already stuck, or completes the picture.
    void CreateNextPiece();
    /// In the challenge, draws the slot that `CreateNextPiece` deals next.
    void ShufflePiece();
    /// The signal moves under `spawnArea` when there is one.
    void PlayWrongPiece(Engine::Transform* spawnArea) const;
    /// Scrolls to the slot and puts the finding circle around it.
    void Encircle(const StickerPiece& slot);
    /// Turns the arrow, without showing it.
    void AimArrowAt(const StickerPiece& slot) const;
    void ArrowNavigateToNextPiece();

    Engine::Ref<const GameplaySetting> _setting;
    Engine::Ref<GameplayUI> _ui;
    Engine::Ref<NavigatedArrow> arrow;
    Engine::Ref<FindingPieceCircle> findingCircle;

private:
    WaitingPiece& AddTrayPiece();
    void OnCreatePiece();
    void CreateChallengePiece();
    void PreloadNextPiece();
    StickerPiece* FirstTarget() const;

    void GetEndDragItem(Engine::Transform& released);
    void OnCompareDistance(WaitingPiece& piece);
    /// The slot that takes the piece where it is now, or null.
    StickerPiece* PlaceUnder(const WaitingPiece& piece) const;
    void OnDistanceVerified(StickerPiece& slot);

    void CreateSubPicture(int slotId);
    void CreateSubPiece(WaitingPiece& piece) const;
    void LinkSubPiece(WaitingPiece& piece) const;
    void UpdateSubPictureHints() const;
    void OnCheckSubSticker(const StickerPiece& slot) const;
    void GetSubPictureHoldeHide();
    Engine::Routine CooldownTimeAdsPopup();

    void SetupZoom();
    /// Sets the map's zoom for the room that the screen leaves it.
    void FitZoomToView();
    /// Makes the content as large as the picture, its margins and `markRoom` at the current zoom.
    void SizeContent() const;
    void KeepViewOnPicture() const;
    /// Where the picture may be seen, in the view's space: between the header and the tray, less the map's margins.
    Engine::Rect Room() const;
    /// Whether all of this area of the view's space lies in the room.
    bool IsInView(const Engine::Rect& area) const;
    /// The slot and what marks it, seen from `space`.
    Engine::Rect MarkedArea(const StickerPiece& slot, const Engine::Transform& space) const;
    /// Not while the view is locked, a finger is down, the picture glides or the player is zooming it.
    bool MayMoveView() const;
    void RevealWhenFree();
    void CentreOn(const Engine::Transform& target) const;
    void OnStartZoom() const { SetActiveScoller(false); }
    void OnEndZoom() const;
    static void GetScrollDrag(Engine::Vec2 value) { GameplayEventManager::Get().OnScrollChanged.Raise(value); }

    Engine::Ref<WrongSignal> wrongSignalItem;
    Engine::Ref<SubPictureHolder> subPictureHolder;
    ModePlay mode = ModePlay::None;
    bool isHardMode = false;
    bool isUnlockAllSticker = false;

    std::vector<Engine::Ref<WaitingPiece>> waitingPieces;
    /// The next slot to deal.
    int curPieceId = 0;
    /// The slots that the challenge has dealt.
    std::vector<int> spawnedIds;
    int totalStickerCompleted = 0;
    bool hasAnnouncedCompletion = false;
    std::shared_ptr<Engine::SpriteLoad> nextTraySprite;

    /// The sub-pictures that exist so far.
    std::vector<Engine::Ref<SubStickerPiece>> subPictures;
    /// From a sub-picture's id to that of the slot that opens it.
    std::map<int, int> subPictureIndex;
    /// Whether closing a sub-picture may start a coffee break.
    bool hasAdsPopup = true;

    float currentScale = 1;
    float minScale = 1;
    float maxScale = 1;
    float speedScale = 1;
    bool isMoveMap = false;
    bool isViewLocked = false;

    struct Reveal {
        Engine::Ref<const StickerPiece> slot;
        bool centres = false;
    };
    /// The latest that had to wait.
    Reveal pendingReveal;
    /// When the player last zoomed, also by the wheel, which zooms over several frames without a finger.
    std::int64_t lastZoomFrame = -2;
    /// The slot that a hand leads to, and the hand.
    Engine::Ref<const StickerPiece> keptSlot;
    Engine::Ref<const Engine::RectTransform> keptHand;
    /// How far the view may go past the picture's edges on each axis, in the picture's units: as far as the marks of
    /// the slot that was last brought into view reach past them, so that they show whole.
    Engine::Vec2 markRoom;
};

}  // namespace Mosaiq::Gameplay::Scripts

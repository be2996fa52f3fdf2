/*
 * Starts the board and connects it to drags, taps, zooming, scrolling and the tools. `Setup`
 * stores the session's objects, fits the zoom and, outside the challenge, prepares the slots and
 * deals the first pieces; after that, events drive the board. A tap on a finished slot can open
 * the sub-picture inside it.
 */
#include "game/gameplay/board/gameplay_map.h"

#include "base/events/event_dispatcher.h"
#include "game/data/event_key.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/gameplay/board/pan_zoom.h"

namespace Mosaiq::Gameplay::Scripts {

using Zeltor::Base::EventDispatcher;

void GameplayMap::OnStart() {
    auto& events = GameplayEventManager::Get();
    events.OnEndDrag.Add(this, &GameplayMap::GetEndDragItem);
    events.OnClickObject.Add(this, &GameplayMap::GetClickObject);
    SubPictureHolder::OnHide().Add(this, &GameplayMap::GetSubPictureHoldeHide);
    PanZoom::Events().OnStartZoom.Add(this, &GameplayMap::OnStartZoom);
    PanZoom::Events().OnChanged.Add(this, &GameplayMap::GetPanZoom);
    PanZoom::Events().OnEndZoom.Add(this, &GameplayMap::OnEndZoom);
    scroller->onValueChanged.Add(&GameplayMap::GetScrollDrag);
    currentScale = map->LocalScale().x;
    // Shifts the picture by half the difference of its margins: the defaults give (280 - 400) / 2
    // = -60, and equal margins would give 0.
    map->SetAnchoredPosition({0, (botExtend - topExtend) / 2});
}

void GameplayMap::OnEnable() {
    EventDispatcher::Instance().AddListener<EventKey::UseGlass>(this, &GameplayMap::OnClickFindPiece);
    EventDispatcher::Instance().AddListener<EventKey::UseCompass>(this, &GameplayMap::OnClickNavigateToNextPiece);
}

// Each removal names the same event and method as its counterpart in `OnEnable`. A listener added
// there needs its pair here, or it would still be registered while the board is disabled.
void GameplayMap::OnDisable() {
    EventDispatcher::Instance().RemoveListener<EventKey::UseGlass>(this, &GameplayMap::OnClickFindPiece);
    EventDispatcher::Instance().RemoveListener<EventKey::UseCompass>(this, &GameplayMap::OnClickNavigateToNextPiece);
}

// A phone may end a paused game without another word.
void GameplayMap::OnAppPause(bool paused) {
    if (paused) FinishFolds();
}

void GameplayMap::Assign(NavigatedArrow& navigatedArrow, WrongSignal& wrongSignal, FindingPieceCircle& circle) {
    arrow = navigatedArrow;
    wrongSignalItem = wrongSignal;
    findingCircle = circle;
}

void GameplayMap::Setup(const GameplaySetting& setting, GameplayUI& ui, SubPictureHolder& holder, ModePlay modePlay) {
    _setting = setting;
    _ui = ui;
    subPictureHolder = holder;
    mode = modePlay;
    ui.totalPieceTxt->text = std::to_string(TotalPiece());
    // This writes to the UI through `_ui`, which therefore has to be assigned first.
    SetTotalStickerCompleted(0);
    SetupZoom();
    if (mode == ModePlay::Challenge) return;

    const auto level = GameplayInputTransporter::Current().CurLevel();
    for (int id = 0; id < TotalPiece(); ++id) {
        pieceData[id]->Setup(id, *this, mode, isUnlockAllSticker || (level && level->IsSticked(id)));
    }
    // Each call deals one piece at most and reads whether slots are finished, so all of them must
    // be set up by now. With three places and only slots 0 and 1 stuck, slots 2, 3 and 4 are dealt
    // and the count starts at 2.
    for (int place = 0; place < setting.totalWaitingPieceSpawn; ++place) CreateNextPiece();
}

void GameplayMap::SetMapForScreenShot() const {
    for (const auto& slot : pieceData) slot->SetCompleted();
    coverImg->fillAmount = 0;
}

void GameplayMap::SetTotalStickerCompleted(int count) {
    totalStickerCompleted = count;
    _ui->collectedPieceTxt->text = std::to_string(count);
}

void GameplayMap::GetClickObject(Engine::Transform& tapped) {
    const auto* slot = tapped.Owner().Get<StickerPiece>();
    if (!slot || mode == ModePlay::Challenge) return;
    // The index holds a sub-picture only once `CreateSubPicture` has run for it.
    if (slot->IsCompleted() && subPictureIndex.contains(slot->IdStickerPicture())) {
        subPictureHolder->Open(slot->IdStickerPicture());
        // The tray stays at the sub-picture's footer until `GetSubPictureHoldeHide` moves it back.
        _ui->MoveWaitingAreaTo(subPictureHolder->FooterArea());
    }
    slot->StopAnimFinding();
}

}  // namespace Mosaiq::Gameplay::Scripts

/*
 * Keeps the header gift in step with the saved prize track. Show() lets the track move on to a new
 * day, starts the countdown to the next one, then draws the bar and the box. In between, while the
 * component is enabled, sticker events move the bar and check the box again. A tap on the gift
 * opens the popup.
 */
#include "game/shell/prize/prize_button_gui.h"

#include "base/events/event_dispatcher.h"
#include "game/data/event_key.h"
#include "game/shell/prize/bonus_prize_popup.h"

namespace Mosaiq {

using Zeltor::Base::EventDispatcher;

void PrizeButtonGUI::OnStart() {
    if (btnButton) btnButton->onClick.Add(&OnButtonClicked);
}

void PrizeButtonGUI::OnEnable() {
    EventDispatcher::Instance().AddListener<EventKey::OnPrizeStickerChanged>(this,
                                                                             &PrizeButtonGUI::OnPrizeStickerChanged);
}

void PrizeButtonGUI::OnDisable() {
    EventDispatcher::Instance().RemoveListener<EventKey::OnPrizeStickerChanged>(this,
                                                                                &PrizeButtonGUI::OnPrizeStickerChanged);
}

void PrizeButtonGUI::OnButtonClicked() {
    ShowPopup<BonusPrizePopup>();
}

void PrizeButtonGUI::Show() {
    // First, so that a track that has just restarted is not drawn as it was.
    CheckTimeRemain();
    const float progress = Saved<BonusPrizeSaveData>().GetCurrentPrizeProgress();
    pbPrize->Initialize();
    runProgressAtStart ? pbPrize->FillBar(0, progress) : pbPrize->ForceFillBar(progress);
    CheckCanClaim();
}

void PrizeButtonGUI::OnPrizeStickerChanged() const {
    pbPrize->StartFillBar(Saved<BonusPrizeSaveData>().GetCurrentPrizeProgress());
    CheckCanClaim();
}

void PrizeButtonGUI::CheckTimeRemain() {
    auto& prize = Saved<BonusPrizeSaveData>();
    prize.CheckNewDay();
    // Running out leads back to Show(), which comes here again, so each countdown starts the next
    // one.
    timer->Countdown(
        prize.TimeUntilNextDay(), nullptr, [this] { Show(); }, true);
}

void PrizeButtonGUI::CheckCanClaim() const {
    const bool canClaim = Saved<BonusPrizeSaveData>().CanClaim();
    if (!boxAnim) {
        if (canClaim) Engine::Log::Info("null skeleton");
    } else if (!canClaim) {
        boxAnim->Stop();
    } else if (boxAnim->PlayingState().empty()) {
        // Only from rest, since this is reached on each sticker event and a shake under way is
        // left to run.
        boxAnim->Play("open");
    }
}

}  // namespace Mosaiq

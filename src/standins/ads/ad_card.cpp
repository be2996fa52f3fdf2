/*
 * Shows one full-screen card in place of an interstitial, rewarded or app-open ad. Open has the
 * layout built first, then records the card globally, captures the keys and, for a rewarded card,
 * starts the countdown. Taps and the back key go through Dismiss, which does nothing while the
 * countdown runs; Close skips that check, destroys the card and then calls onClosed.
 */
#include "standins/ads/ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "standins/ads/ad_layout.h"

namespace StandIns {
namespace {

/// The first frame after a pause lasts as long as the pause, and nobody was watching.
constexpr float kLongestWatchedFrameSeconds = 0.25F;

struct OpenCard {
    // Closing a card doesn't reset this; IsAnyOpen relies on the reference reading as empty once
    // the card is destroyed.
    Engine::Ref<AdCard> card;
};

}  // namespace

bool AdCard::IsAnyOpen() {
    return Engine::Global<OpenCard>().card;
}

AdCard& AdCard::Open(Kind kind) {
    auto& root = Engine::SceneObject::Create("AdCard");
    root.KeepAcrossScenes();
    AdCard& card = BuildAdCard(root, kind);
    Engine::Global<OpenCard>().card = card;
    Engine::Input::Capture({&card, [&card](Engine::Key key) {
                                if (key == Engine::Key::Back) card.Dismiss();
                            }});
    if (kind == Kind::Rewarded) card.StartRoutine(card.CountDown());
    return card;
}

void AdCard::Close() {
    Owner().Destroy();
    if (onClosed) onClosed();
}

void AdCard::Dismiss() {
    if (!isCountingDown) Close();
}

Engine::Routine AdCard::CountDown() {
    isCountingDown = true;
    float watched = 0;
    while (!Engine::Time::HasReached(watched, kRewardSeconds)) {
        // With 1.2 seconds watched this shows 2, the ceiling of 1.8, and the bar below stands at
        // 0.4.
        txtCountdown->text = fmt::format("Reward in {}", std::ceil(kRewardSeconds - watched));
        imgProgress->fillAmount = watched / kRewardSeconds;
        co_await Engine::NextFrame();
        watched += std::min(Engine::Time::RealDeltaSeconds(), kLongestWatchedFrameSeconds);
    }
    isCountingDown = false;
    countdown->SetActive(false);
    earned->SetActive(true);
    if (onRewarded) onRewarded();
}

}  // namespace StandIns

#pragma once

#include "base/widgets/base_progress_bar.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/shell/tutorial/tutorial_ui.h"

namespace Mosaiq {

class LogoLoadingProgressBar : public Zeltor::Base::BaseProgressBar {
public:
    Engine::Ref<Engine::Label> txtProgressValue;

    void ForceFillBar(float pct) override;
};

/// Brings data, saves, sound and ads into being behind a loading bar, then leaves for the first real scene.
/// Nothing here waits for the player's consent or for the ads.
class LogoSceneStart : public Engine::Component {
public:
    Engine::Ref<Zeltor::Base::BaseProgressBar> pbLoading;
    float delayLoading = 0.3F;
    /// The bar takes this long however quick the loading is.
    float fakeLoadingTime = 3;
    Engine::Ref<TutorialUI> tutorialUI;

    static void SetupTracking();

protected:
    void OnStart() override;

private:
    Engine::Routine IDelayLoadConfigs();
    Engine::Routine IFakeLoading();
    static void ChangeScene();
    static void LoadHomeScene();

    // The consent flow calls these, perhaps long after this scene has gone.
    static void InitIronSource(bool consentValue);
    static void InitAdmob();
    /// No tracking permission has to be asked for.
    static void ShowPopupATT() {}

    bool isCompletedLoading = false;
};

/// The loading screen, and the managers that stay for the whole run.
void BuildStartUpScene(Engine::Scene& scene);

}  // namespace Mosaiq

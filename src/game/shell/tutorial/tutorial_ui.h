#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "modules/tutorial/tutorial_interfaces.h"

namespace Mosaiq {

/// The overlay of the keyed tutorials, kept across scenes: it dims the screen and lifts one target above the dimming.
/// It draws no text box.
class TutorialUI : public Engine::Component, public Zeltor::OtherModules::Tutorial::ITutorialUI {
public:
    Engine::Ref<Engine::Button> btnSkip;
    Engine::Ref<Engine::Button> btnTapContinue;
    Engine::Ref<Engine::Button> btnSkipAll;
    Engine::Ref<Engine::Canvas> tutorialCanvas;
    Engine::Ref<Engine::Image> imgBG;

    void Init(Engine::Action onCompleted) override;
    std::string GetTranslate(const std::string& key) const override { return key; }
    void IgnoreInput(bool ignore) override;

    void SetDescriptionText(const std::string&) override {}
    void SetDescriptionCustomPosition(Engine::Vec2, Engine::Vec2, Engine::Vec2) override {}
    void SetDescriptionAutoPosition() override {}
    void ShowDescription() override {}
    void HideDescription(bool) override {}
    /// There is no box to wait for, so the step hears at once.
    void SetOnShowTextBoxCompleted(Engine::Action onCompleted) override;

    void SetShowSkipButton(bool show) override { btnSkip->SetObjectActive(show); }
    void SetShowSkipAllButton(bool show) override { btnSkipAll->SetObjectActive(show); }
    void SetShowBG(bool show) override { imgBG->SetObjectActive(show); }
    Engine::Image& GetBgImage() override { return *imgBG; }
    void SetBgColor(Engine::Color color) override { imgBG->color = color; }
    void SetShowTapScreenButton(bool show) override { btnTapContinue->SetObjectActive(show); }
    void SetOnTapScreenButton(Engine::Action onTapped) override { onTapContinue = std::move(onTapped); }

    /// The target must have no canvas or raycaster of its own.
    void HighlightObject(Engine::SceneObject& target) override;
    void LowlightObject(Engine::SceneObject& target) override;

protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnStart() override;

private:
    void OnTapContinueButtonClicked() const;
    static void OnSkipButtonClicked();
    static void OnSkipAllButtonClicked();

    Engine::Action onTapContinue;
};

/// An effect that shows while its button is highlighted.
class TutorialHighlightButton : public Engine::Component, public Zeltor::OtherModules::Tutorial::IHighlightComponent {
public:
    Engine::Ref<Engine::SceneObject> effect;

    void Show() override { effect->SetActive(true); }
    void Hide() override { effect->SetActive(false); }
};

TutorialUI& BuildTutorialUI(Engine::Scene& scene);

}  // namespace Mosaiq

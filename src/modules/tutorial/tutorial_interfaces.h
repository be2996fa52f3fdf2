#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/ui/image.h"

/// What a game supplies to the tutorial framework. Each `Init` calls back when its object is ready.
namespace Zeltor::OtherModules::Tutorial {

class TutorialData;
using Tutorials = std::vector<std::shared_ptr<TutorialData>>;
using Keys = std::vector<int>;
using OnResult = std::function<void(bool success)>;

class ITutorialConfig {
public:
    virtual ~ITutorialConfig() = default;
    virtual void Init(Engine::Action onCompleted) = 0;
    virtual const Tutorials& GetTutorialDatas() const = 0;
    /// Finishing one of these finishes the whole tutorial.
    virtual const Keys& GetEndTutorialKeys() const = 0;
    virtual const Tutorials& GetExtraTutorialDatas() const = 0;
    virtual bool EnableLog() const = 0;
    virtual bool EnableTutorial() const = 0;
    virtual bool EnableSkipAll() const = 0;

    /// Among the main tutorials, then among the extra ones; null when neither has the key.
    TutorialData* FindTutorialData(int key) const;
    /// The main ones, then the extra ones.
    Tutorials AllTutorials() const;
};

class ITutorialSave {
public:
    virtual ~ITutorialSave() = default;
    virtual void Init(Engine::Action onCompleted) = 0;
    virtual void Load(OnResult onLoaded) = 0;
    /// Records these keys as done.
    virtual void Save(const Keys& keys, OnResult onResult) = 0;
    virtual void PushSave(OnResult onResult) = 0;
    virtual bool IsTutorialCompleted() const = 0;
    virtual void SetTutorialCompleted() = 0;
    virtual bool CheckHasKey(int key) const = 0;
};

class ITutorialUI {
public:
    virtual ~ITutorialUI() = default;
    virtual void Init(Engine::Action onCompleted) = 0;
    virtual std::string GetTranslate(const std::string& key) const = 0;
    virtual void IgnoreInput(bool ignore) = 0;
    virtual void SetDescriptionText(const std::string& description) = 0;
    virtual void SetDescriptionCustomPosition(Engine::Vec2 minAnchor, Engine::Vec2 maxAnchor,
                                              Engine::Vec2 position) = 0;
    virtual void SetDescriptionAutoPosition() = 0;
    virtual void ShowDescription() = 0;
    virtual void HideDescription(bool isHideImmediate) = 0;
    virtual void SetShowSkipButton(bool show) = 0;
    virtual void SetShowSkipAllButton(bool show) = 0;
    virtual void SetShowBG(bool show) = 0;
    virtual void HighlightObject(Engine::SceneObject& target) = 0;
    virtual void LowlightObject(Engine::SceneObject& target) = 0;
    virtual Engine::Image& GetBgImage() = 0;
    virtual void SetBgColor(Engine::Color color) = 0;
    /// To be called when the text box has finished appearing. It is empty to clear the last one.
    virtual void SetOnShowTextBoxCompleted(Engine::Action onCompleted) = 0;
    virtual void SetShowTapScreenButton(bool show) = 0;
    virtual void SetOnTapScreenButton(Engine::Action onTapped) = 0;
};

/// An effect on or below a target, shown while that is highlighted.
class IHighlightComponent {
public:
    virtual ~IHighlightComponent() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Zeltor::OtherModules::Tutorial

#pragma once

#include "modules/tutorial/tutorial_data.h"

namespace Zeltor::OtherModules::Tutorial {

/// The tutorials of a game, as designer data.
class TutorialConfig : public Engine::DataAsset, public ITutorialConfig {
public:
    Tutorials tutorialDatas;
    Tutorials extraTutorialDatas;
    Keys endTutorialKeys;
    bool enableLog = true;
    bool enableTutorial = true;
    bool enableSkipAll = false;

    void Read(const Engine::Json& document) override;

    void Init(Engine::Action onCompleted) override;
    const Tutorials& GetTutorialDatas() const override { return tutorialDatas; }
    const Keys& GetEndTutorialKeys() const override { return endTutorialKeys; }
    const Tutorials& GetExtraTutorialDatas() const override { return extraTutorialDatas; }
    bool EnableLog() const override { return enableLog; }
    bool EnableTutorial() const override { return enableTutorial; }
    bool EnableSkipAll() const override { return enableSkipAll; }
};

}  // namespace Zeltor::OtherModules::Tutorial

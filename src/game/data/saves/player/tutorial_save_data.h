#pragma once

#include <vector>

#include "game/data/saves/player/saver_module.h"
#include "modules/tutorial/tutorial_interfaces.h"

namespace Mosaiq {

class TutorialSaveData final : public SaverModule, public Zeltor::OtherModules::Tutorial::ITutorialSave {
public:
    static constexpr auto KEY = "TutorialSaveData";
    using OnResult = Zeltor::OtherModules::Tutorial::OnResult;

    TutorialSaveData() : SaverModule(KEY) {}

    /// The tutorials that are done, in the order in which they were.
    const std::vector<int>& LsTutorialKey() const { return lsTutorialKey; }
    bool IsCompleteTutorial() const { return isCompleteTutorial; }
    /// Does not save.
    void SetIsCompleteTutorial(bool value) { isCompleteTutorial = value; }

    void Init(Engine::Action onCompleted) override { WhenInitialized(std::move(onCompleted)); }
    void Load(OnResult onLoaded) override;
    void Save() { SaveData(); }
    void Save(const std::vector<int>& keys, OnResult onResult) override;
    void PushSave(OnResult onResult) override;
    bool IsTutorialCompleted() const override { return isCompleteTutorial; }
    void SetTutorialCompleted() override;
    bool CheckHasKey(int key) const override;

    /// A tutorial that was completed as a whole stays so, also through a reset of the account.
    void CreateData() override { lsTutorialKey.clear(); }

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    std::vector<int> lsTutorialKey;
    bool isCompleteTutorial = false;
};

}  // namespace Mosaiq

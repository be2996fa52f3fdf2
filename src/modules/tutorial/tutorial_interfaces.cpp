#include "modules/tutorial/tutorial_interfaces.h"

#include "modules/tutorial/tutorial_data.h"

namespace Zeltor::OtherModules::Tutorial {

Tutorials ITutorialConfig::AllTutorials() const {
    Tutorials all = GetTutorialDatas();
    all.insert(all.end(), GetExtraTutorialDatas().begin(), GetExtraTutorialDatas().end());
    return all;
}

TutorialData* ITutorialConfig::FindTutorialData(int key) const {
    for (const auto& tutorial : AllTutorials()) {
        if (tutorial->Key == key) return tutorial.get();
    }
    return nullptr;
}

}  // namespace Zeltor::OtherModules::Tutorial

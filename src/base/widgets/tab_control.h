#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls/button.h"

namespace Zeltor::Base {

class TabButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnTab;
    int tabIndex = 0;

    /// Each call adds one more click handler.
    void Init();
    void SetOnTabClicked(Engine::Delegate<int> callback) { onTabClicked = std::move(callback); }
    /// Active means that it can be pressed: the selected tab is the inactive one.
    virtual void SetActiveTab(bool isActive) { btnTab->SetInteractable(isActive); }

private:
    Engine::Delegate<int> onTabClicked;
};

/// A row of tabs, which are matched by their `tabIndex` and not by their place.
class TabControl : public Engine::Component {
public:
    std::vector<Engine::Ref<TabButton>> tabButtons;

    int CurTabIndex() const { return curTabIndex; }

    virtual void Init();
    void SelectTab(int index) { ChangeTab(index, false); }
    void ForceSelectTab(int index) { ChangeTab(index, true); }
    /// The callback gets the old index, the new one and whether the change was forced.
    void AddOnTabChanged(Engine::Delegate<int, int, bool> callback) { onTabChanged.Add(std::move(callback)); }

protected:
    void OnStart() override;
    virtual void OnTabButtonClicked(int index) { ChangeTab(index, false); }
    virtual void ChangeTab(int index, bool forceChange);

private:
    Engine::Signal<int, int, bool> onTabChanged;
    int curTabIndex = 0;
};

}  // namespace Zeltor::Base

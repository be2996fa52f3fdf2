#pragma once

#include <vector>

#include "engine/ui/scroll/scroll_view.h"

namespace Zeltor::Base {

/// Beside a scroll view: deactivates the content's children that are more than one item out of sight.
/// From the first scroll on the content's layout is off, so that hiding one child does not move the others.
class ScrollViewOcclusion : public Engine::Component {
public:
    /// Waits for `Init` instead of initialising itself.
    bool InitByUser = false;

    void Init();
    /// After the children have changed: lays them out afresh, and resumes shortly after.
    void Reload();
    /// The same over the first children only.
    void Reload(int numberItem);
    void EndReload();

protected:
    void OnCreate() override;

private:
    void OnScroll();
    void CollectItems(int count);
    void MeasureMargins();
    void EnableLayout(bool on) const;
    void Occlude() const;

    Engine::Ref<Engine::ScrollView> scrollView;
    std::vector<Engine::Ref<Engine::RectTransform>> items;
    /// Half the extents of the band in which items stay active.
    Engine::Vec2 disableMargin;
    bool hasDisabledGridComponents = false;
    /// Reloads in progress.
    int canScroll = 0;
};

}  // namespace Zeltor::Base

#include "base/layout/scroll_view_occlusion.h"

#include <utility>

#include "base/helpers/engine_helper.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Zeltor::Base {
namespace {

constexpr float kReloadSeconds = 0.05F;
constexpr int kAllItems = std::numeric_limits<int>::max();

}  // namespace

void ScrollViewOcclusion::OnCreate() {
    if (!InitByUser) Init();
}

void ScrollViewOcclusion::Init() {
    canScroll = 0;
    scrollView = Owner().Get<Engine::ScrollView>();
    if (!scrollView) {
        Engine::Log::Error("ScrollViewOcclusion: no scroll view was found on {}", Name());
        return;
    }
    hasDisabledGridComponents = false;
    scrollView->onValueChanged.RemoveAllOf(this);
    scrollView->onValueChanged.Add(this, &ScrollViewOcclusion::OnScroll);
    CollectItems(kAllItems);
}

void ScrollViewOcclusion::Reload() {
    Reload(kAllItems);
}

void ScrollViewOcclusion::Reload(int numberItem) {
    if (!scrollView) return;
    ++canScroll;
    CollectItems(numberItem);
    for (const auto& item : items) item->Owner().SetActive(true);
    MeasureMargins();
    EnableLayout(true);
    Engine::Layout::Rebuild(scrollView->content->Owner());
    Helper::EngineHelper::InvokeExtension(*this, {"EndReload", &ScrollViewOcclusion::EndReload}, kReloadSeconds);
}

void ScrollViewOcclusion::EndReload() {
    if (!scrollView) return;
    EnableLayout(false);
    canScroll = std::max(canScroll - 1, 0);
    Occlude();
}

void ScrollViewOcclusion::OnScroll() {
    if (canScroll > 0) return;
    if (!std::exchange(hasDisabledGridComponents, true)) {
        // The view may report its first position before the content has ever been laid out.
        Engine::Layout::Rebuild(scrollView->content->Owner());
        EnableLayout(false);
        MeasureMargins();
    }
    Occlude();
}

void ScrollViewOcclusion::CollectItems(int count) {
    items.clear();
    for (Engine::Transform* child : scrollView->content->Children()) {
        if (std::ssize(items) < count && child->AsRect()) items.emplace_back(child->AsRect());
    }
}

void ScrollViewOcclusion::MeasureMargins() {
    if (!items.empty() && items.front()) disableMargin = RectTransform().Size() * 0.5F + items.front()->Size();
}

void ScrollViewOcclusion::EnableLayout(bool on) const {
    const Engine::SceneObject& content = scrollView->content->Owner();
    if (auto* group = content.Get<Engine::LayoutGroup>()) group->SetEnabled(on);
    if (auto* fitter = content.Get<Engine::SizeFitter>()) fitter->SetEnabled(on);
}

void ScrollViewOcclusion::Occlude() const {
    if (!scrollView->horizontal && !scrollView->vertical) return;
    for (const auto& item : items) {
        if (!item) continue;
        const Engine::Vec2 distance = glm::abs(Transform().ToLocal(item->Position()));
        item->Owner().SetActive((!scrollView->horizontal || distance.x <= disableMargin.x) &&
                                (!scrollView->vertical || distance.y <= disableMargin.y));
    }
}

}  // namespace Zeltor::Base

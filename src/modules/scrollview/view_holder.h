#pragma once

#include <concepts>
#include <memory>

#include "base/displayers/displayer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll/recycling_view.h"

namespace Zeltor::OtherModules::ScrollView {

/// Marks what a grid or a list can show.
struct IScrollViewItemModel {};

template <class T>
concept ItemModel = std::derived_from<T, IScrollViewItemModel>;

/// On the root of a cell: draws one model. The cell is recycled, so it draws many in turn.
template <ItemModel T>
class ViewHolderComponent : public Engine::Component {
public:
    virtual void UpdateView(int index, const std::shared_ptr<T>& model) = 0;
};

template <ItemModel T>
class SelectableViewHolderComponent
    : public Base::Selectable<SelectableViewHolderComponent<T>, ViewHolderComponent<T>> {};

/// What a grid or a list keeps of a cell.
template <ItemModel T>
class ItemViewHolder : public Engine::CellHolder {
public:
    void CollectViews() override { viewComponent = root->Get<ViewHolderComponent<T>>(); }
    virtual void UpdateView(const std::shared_ptr<T>& model) { viewComponent->UpdateView(itemIndex, model); }
    Engine::Ref<ViewHolderComponent<T>> GetViewComponent() const { return viewComponent; }

private:
    Engine::Ref<ViewHolderComponent<T>> viewComponent;
};

template <ItemModel T>
using GridItemViewHolder = ItemViewHolder<T>;
template <ItemModel T>
using ListItemViewHolder = ItemViewHolder<T>;

}  // namespace Zeltor::OtherModules::ScrollView

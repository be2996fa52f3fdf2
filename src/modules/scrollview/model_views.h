#pragma once

#include <stdexcept>
#include <vector>

#include "modules/scrollview/view_holder.h"

namespace Zeltor::OtherModules::ScrollView {

/// Puts a list of models behind a recycling grid or list. It can be filled before it has started.
template <ItemModel T, class Adapter>
class ModelView : public Adapter {
public:
    using Models = std::vector<std::shared_ptr<T>>;

    const Models& Data() const { return data; }
    void SetItems(Models items) {
        data = std::move(items);
        this->ResetItems(static_cast<int>(data.size()));
    }

    // Both throw on a range outside the list. A grid binds every visible cell again, a list only the new ones.
    void AddItemsAt(int index, const Models& items) {
        CheckRange(index, 0);
        data.insert(data.begin() + index, items.begin(), items.end());
        if constexpr (kIsList) {
            this->InsertItems(index, static_cast<int>(items.size()));
        } else {
            this->ResetItems(static_cast<int>(data.size()));
        }
    }
    void RemoveItemsFrom(int index, int count) {
        CheckRange(index, count);
        data.erase(data.begin() + index, data.begin() + index + count);
        if constexpr (kIsList) {
            this->RemoveItems(index, count);
        } else {
            this->ResetItems(static_cast<int>(data.size()));
        }
    }

    void StopAllMovement(bool moveToTop) {
        this->StopMovement();
        if (moveToTop && !data.empty()) this->ScrollTo(0, 0.5F, 0.5F);
    }

    /// Null when the item has no cell at present.
    ItemViewHolder<T>* VisibleHolder(int index) const {
        return static_cast<ItemViewHolder<T>*>(this->VisibleCell(index));
    }

protected:
    std::unique_ptr<Engine::CellHolder> CreateHolder() override { return std::make_unique<ItemViewHolder<T>>(); }
    void BindCell(Engine::CellHolder& cell) override {
        static_cast<ItemViewHolder<T>&>(cell).UpdateView(data.at(cell.itemIndex));
    }

    /// A screen that is shown again starts at the top.
    void OnDisable() override {
        if (!this->Owner().IsEnding()) StopAllMovement(true);
        Adapter::OnDisable();
    }

private:
    static constexpr bool kIsList = std::derived_from<Adapter, Engine::RecyclingList>;

    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > std::ssize(data) - index)
            throw std::out_of_range("The list has no such items");
    }

    Models data;
};

/// Reports the taps on all its cells to one callback.
template <ItemModel TModel, class TDisplayer, class Adapter>
class SelectableModelView : public ModelView<TModel, Adapter> {
public:
    SelectableModelView& SetOnSelected(Engine::Delegate<TDisplayer&> callback) {
        onSelected = std::move(callback);
        return *this;
    }

protected:
    /// Throws `std::bad_cast` on a cell whose view is no `TDisplayer`.
    void OnCellCreated(Engine::CellHolder& cell) override {
        auto& view = dynamic_cast<TDisplayer&>(*static_cast<ItemViewHolder<TModel>&>(cell).GetViewComponent());
        view.SetOnSelected({this, &SelectableModelView::OnSelectedDisplayer});
    }
    void OnSelectedDisplayer(SelectableViewHolderComponent<TModel>& displayer) {
        onSelected(static_cast<TDisplayer&>(displayer));
    }

    Engine::Delegate<TDisplayer&> onSelected;
};

template <ItemModel T>
using BaseGrid = ModelView<T, Engine::RecyclingGrid>;
template <ItemModel T>
using BaseList = ModelView<T, Engine::RecyclingList>;
template <ItemModel TModel, class TDisplayer>
using SelectableBaseGrid = SelectableModelView<TModel, TDisplayer, Engine::RecyclingGrid>;
template <ItemModel TModel, class TDisplayer>
using SelectableBaseList = SelectableModelView<TModel, TDisplayer, Engine::RecyclingList>;

}  // namespace Zeltor::OtherModules::ScrollView

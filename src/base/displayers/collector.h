#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/displayers/displayer.h"
#include "engine/scene/template.h"

namespace Zeltor::Base {

/// A list of models, of which `Show` draws as many as the capacity says.
template <class T>
class Collector : public Engine::Component {
public:
    /// Keeps a copy.
    Collector& SetItems(std::vector<T> copy) {
        return SetItems(std::make_shared<const std::vector<T>>(std::move(copy)));
    }
    /// Shares the list, so that later changes to it show at the next `Show`.
    Collector& SetItems(std::shared_ptr<const std::vector<T>> shared) {
        items = std::move(shared);
        return *this;
    }
    Collector& SetCapacity(int value) {
        capacity = value;
        return *this;
    }

    /// The default model outside the list.
    T GetItem(int index) const { return index >= 0 && index < std::ssize(GetAllItem()) ? GetAllItem()[index] : T{}; }
    std::span<const T> GetAllItem() const { return items ? std::span(*items) : std::span<const T>(); }

    virtual int DisplayerCount() const = 0;
    virtual void Show() = 0;

protected:
    int Capacity() const { return capacity; }
    /// Null until it is set.
    const std::vector<T>* Items() const { return items.get(); }

private:
    std::shared_ptr<const std::vector<T>> items;
    int capacity = 0;
};

/// Shows its models in views that it makes from one template as they are needed, and uses again ever after.
template <class TModel, class TDisplayer>
class DisplayerCollector : public Collector<TModel> {
public:
    Engine::Template viewTemplate;
    /// The parent of the views.
    Engine::Ref<Engine::Transform> layout;

    int DisplayerCount() const override { return static_cast<int>(displayers.size()); }

    TDisplayer* GetDisplayer(int index) const {
        return index >= 0 && index < DisplayerCount() ? displayers[index].Get() : nullptr;
    }
    /// Hidden views keep their last model, and are searched too.
    TDisplayer* GetDisplayer(const TModel& model) const requires(!std::same_as<TModel, int>) {
        if (model == TModel{}) return nullptr;
        for (const auto& view : displayers) {
            if (view && view->Model() == model) return view;
        }
        return nullptr;
    }
    /// Hidden ones too; none while no items are set.
    std::vector<Engine::Ref<TDisplayer>> GetDisplayers() const {
        return this->Items() ? displayers : decltype(displayers)();
    }

    void Show() override {
        for (int i = 0; i < this->Capacity(); ++i) {
            if (i == DisplayerCount()) AddDisplayer(CreateDisplayer());
            if (TDisplayer* view = GetDisplayer(i)) {
                view->SetObjectActive(true);
                SetupDisplayer(view, this->GetItem(i));
            }
        }
        for (int i = this->Capacity(); i < DisplayerCount(); ++i) {
            if (TDisplayer* view = GetDisplayer(i)) view->SetObjectActive(false);
        }
    }

    virtual void AddDisplayer(TDisplayer& view) { displayers.emplace_back(view); }
    virtual void SetupDisplayer(Engine::Ref<TDisplayer> view, TModel model) {
        if (view) view->SetModel(std::move(model)).Show();
    }

protected:
    TDisplayer& CreateDisplayer() { return viewTemplate.Instantiate<TDisplayer>(layout); }

    std::vector<Engine::Ref<TDisplayer>> displayers;
};

/// Reports the taps on all its views to one callback.
template <class TModel, class TDisplayer>
class SelectableDisplayerCollector : public DisplayerCollector<TModel, TDisplayer> {
public:
    SelectableDisplayerCollector& SetOnSelected(Engine::Delegate<TDisplayer&> callback) {
        onSelected = std::move(callback);
        return *this;
    }

    void SetupDisplayer(Engine::Ref<TDisplayer> view, TModel model) override {
        if (view) view->SetOnSelected({this, &SelectableDisplayerCollector::OnSelectedDisplayer});
        DisplayerCollector<TModel, TDisplayer>::SetupDisplayer(view, std::move(model));
    }

protected:
    void OnSelectedDisplayer(SelectableDisplayer<TModel>& view) { onSelected(static_cast<TDisplayer&>(view)); }

    Engine::Delegate<TDisplayer&> onSelected;
};

}  // namespace Zeltor::Base

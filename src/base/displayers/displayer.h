#pragma once

#include "base/helpers/ui_helper.h"
#include "engine/scene/component.h"

namespace Zeltor::Base {

/// The view of one model.
template <class TModel>
class Displayer : public Engine::Component {
public:
    const TModel& Model() const { return model; }
    /// Does not redraw.
    Displayer& SetModel(TModel value) {
        model = std::move(value);
        return *this;
    }

    /// Draws the model, which is the default one in a blank cell.
    virtual void Show() = 0;

private:
    TModel model{};
};

/// Gives a view a button, whose taps it reports to one callback. `Self` is the view type that the callback gets.
template <class Self, class View>
class Selectable : public View {
public:
    /// Optional.
    Engine::Ref<Engine::Button> btnSelect;

    Self& SetOnSelected(Engine::Delegate<Self&> callback) {
        onSelect = std::move(callback);
        return static_cast<Self&>(*this);
    }
    Self& SetStateSelectButton(bool interaction, bool show = true) {
        Utilities::UIHelper::SetStateButton(btnSelect, interaction, show);
        return static_cast<Self&>(*this);
    }

protected:
    void OnStart() override {
        if (btnSelect) btnSelect->onClick.Add(this, &Selectable::OnSelectButtonClicked);
    }
    virtual void OnSelectButtonClicked() { onSelect(static_cast<Self&>(*this)); }

private:
    Engine::Delegate<Self&> onSelect;
};

template <class TModel>
class SelectableDisplayer : public Selectable<SelectableDisplayer<TModel>, Displayer<TModel>> {};

}  // namespace Zeltor::Base

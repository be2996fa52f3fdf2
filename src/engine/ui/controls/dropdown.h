#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace Engine {

/// Opens a list of options above everything else, in rows of its own size and in its caption's style.
class Dropdown : public Control, public ClickHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Label> caption;
    Color rowColor = kWhite;
    Color chosenRowColor{0.88F, 0.88F, 0.88F, 1};
    Signal<int> onValueChanged;

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Clamped to the options; a change is announced.
    void SetValue(int index);
    bool IsOpen() const { return list; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void AddRow(int index, float y);
    void Close();
    void ShowValue() const;

    int value = 0;
    Ref<SceneObject> list;
};

}  // namespace Engine

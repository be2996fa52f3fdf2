#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

/// One line of typed text. A tap gives it the focus; enter, or a touch elsewhere, takes it away.
class InputField : public Control, public ClickHandler {
public:
    /// Shows the text, or the end of one that is too long.
    Ref<Label> label;
    /// Optional: active while the field is empty.
    Ref<SceneObject> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const { return focused; }
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool WasTouchedElsewhere() const;
    void ReadKeys();
    void ShowText() const;
    void ShowCaret();

    std::string text;
    bool focused = false;
    double blinkStartSeconds = 0;
    Ref<Image> caret;
};

}  // namespace Engine

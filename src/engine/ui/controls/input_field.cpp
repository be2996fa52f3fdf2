#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/ui/events/event_system.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

}  // namespace

void InputField::SetText(std::string value) {
    if (text == value) return;
    text = value;
    blinkStartSeconds = Time::RealSeconds();
    ShowText();
    onValueChanged.RaiseGuarded(value);
}

void InputField::Focus() {
    focused = IsActiveAndEnabled() && IsInteractable();
    blinkStartSeconds = Time::RealSeconds();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    Focus();
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    focused = false;
    ShowCaret();
}

void InputField::OnFrame() {
    if (focused && (!IsInteractable() || WasTouchedElsewhere())) focused = false;
    if (focused && EventSystem::Current().IsEnabled()) ReadKeys();
    ShowCaret();
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        if (touch.phase != Touch::Phase::Began) return false;
        const SceneObject* hit = EventSystem::Current().HitAt(touch.position);
        return !hit || !hit->Transform().IsWithin(Transform());
    });
}

void InputField::ReadKeys() {
    const bool erase = Input::WasPressed(Key::Backspace);
    if (erase || !Input::TypedText().empty()) {
        std::u32string edited = Utf8::Decode(text + Input::TypedText());
        std::erase_if(edited, [](char32_t character) { return character < U' '; });
        if (erase && !edited.empty()) edited.pop_back();
        SetText(Utf8::Encode(edited));
    }
    if (Input::WasPressed(Key::Enter)) {
        focused = false;
        // A copy, since a listener is likely to clear the field.
        onSubmit.RaiseGuarded(std::string(text));
    }
}

void InputField::ShowText() const {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->wrap = false;
    label->richText = false;

    const std::u32string all = Utf8::Decode(text);
    float room = label->RectTransform().Size().x;
    std::size_t first = all.size();
    for (; first > 0; --first) {
        room -= Font().Advance(all[first - 1], all[first]) * label->fontSize;
        if (room < 0) break;
    }
    label->text = Utf8::Encode(all.substr(first));
}

void InputField::ShowCaret() {
    if (caret) caret->SetEnabled(false);
    if (!focused || !label) return;
    if (!caret) {
        caret = label->Owner().AddChild("Caret").Add<Image>(label->color);
        caret->touchTarget = false;
        caret->RectTransform().SetAnchors({0, 1}, {0, 1});
        caret->RectTransform().SetPivot({0, 0.5F});
    }
    caret->RectTransform().SetSizeDelta({kCaretWidth, label->fontSize});
    caret->RectTransform().SetAnchoredPosition(label->Lines().end);
    caret->SetEnabled(std::fmod(Time::RealSeconds() - blinkStartSeconds, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace Engine

/*
 * Lets the player choose one of several options from a list that opens over the other UI. A click
 * builds the list as a child with a canvas of its own, and a click on a row closes it and sets the
 * value. The list is built anew at each opening, from the options and value of that moment.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;
/// Reaches past any screen.
constexpr float kEverywhere = 1e5F;
constexpr float kRowPadding = 24;

}  // namespace

void Dropdown::SetValue(int index) {
    const int old = value;
    // With three options, 7 becomes 2. The lower limit is applied last, so that no options give 0
    // and not -1.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    ShowValue();
    if (value != old) onValueChanged.RaiseGuarded(value);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable() && !IsOpen()) Open();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    Close();
}

void Dropdown::Open() {
    list = Owner().AddChild("List");
    list->RectTransform().Stretch();
    auto& canvas = list->Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kListSortingOrder;
    canvas.ignoreMasks = true;
    list->Add<Raycaster>();
    // The clear image catches touches far around the box, so that a click beside the rows closes
    // the list.
    list->Add<Image>(kClear).hitPadding = Edges::All(kEverywhere);
    list->Add<Button>().onClick.Add(this, &Dropdown::Close);

    // Below the box, and moved up as far as it takes to end on the screen.
    const int count = static_cast<int>(options.size());
    const float rowHeight = RectTransform().Size().y;
    const float screenBottom = RectTransform().ToLocal(Screen::ToWorld({})).y;
    const float listBottom = RectTransform().LocalRect().min.y - rowHeight * static_cast<float>(count);
    // With rows 100 high, three options, the box's bottom at -50 and the screen's at -300, the
    // list would end at -350 and is lifted by 50. The rows then lie at -50, -150 and -250 from the
    // box.
    const float lift = std::max(0.0F, screenBottom - listBottom);
    for (int index = 0; index < count; ++index) AddRow(index, lift - rowHeight * static_cast<float>(index + 1));
}

void Dropdown::AddRow(int index, float y) {
    SceneObject& row = list->AddChild(options[index]);
    row.RectTransform().Stretch();
    row.RectTransform().SetAnchoredPosition({0, y});
    auto& button = row.Add<Button>();
    button.targetGraphic = row.Add<Image>(index == value ? chosenRowColor : rowColor);
    button.onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });

    SceneObject& text = row.AddChild("Text");
    text.RectTransform().Stretch({.left = kRowPadding, .right = kRowPadding});
    if (caption) caption->CopyTo(text);
    // Written after the copy, so that the row shows its own option. Without a caption to copy, the
    // label is added here.
    text.GetOrAdd<Label>().text = options[index];
}

void Dropdown::Close() {
    if (list) list->Destroy();
}

void Dropdown::ShowValue() const {
    // With no options the value is 0, which is not below the count, so the caption is emptied.
    if (caption) caption->text = value < static_cast<int>(options.size()) ? options[value] : "";
}

}  // namespace Engine

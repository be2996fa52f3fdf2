#include "sdk/forceupdate/vantor_popup_force_update.h"
#include "services/dialog/dialog.h"

using namespace Services;

void BuildForceUpdatePopup(Engine::SceneObject& root) {
    auto& popup = root.Add<VantorPopupForceUpdate>();
    auto& card = Dialog::Card(root, Dialog::Layer::Update, {920, 600});
    Dialog::Badge(card, "ui/download", Palette::kReward);
    popup.textTitle = Dialog::Title(card, "A new version is available", {{0, 60}, {720, 220}});

    const auto addButton = [&](Engine::SceneObject& row, const char* text, float x, float width,
                               Dialog::ButtonStyle style, void (VantorPopupForceUpdate::*onClick)()) {
        auto& button = Dialog::TextButton(row, text, {{x, 0}, {width, Dialog::kButtonHeight}}, style);
        button.onClick.Add(&popup, onClick);
        return button.label;
    };
    constexpr Dialog::Place kRow{{0, -170}, {800, Dialog::kButtonHeight}};

    auto& two = Dialog::Group(card, "GroupOkCancel", kRow);
    popup.groupOkCancel = two;
    popup.textCancel = addButton(two, "Later", -210, 380, Dialog::kSecondary, &VantorPopupForceUpdate::ButtonCancel);
    popup.textUpdate = addButton(two, "Update", 210, 380, Dialog::kPrimary, &VantorPopupForceUpdate::ButtonUpdate);

    auto& one = Dialog::Group(card, "GroupOk", kRow);
    popup.groupOk = one;
    popup.textUpdate1 = addButton(one, "Update", 0, 560, Dialog::kPrimary, &VantorPopupForceUpdate::ButtonUpdate);
    popup.ShowOkCancel();
}

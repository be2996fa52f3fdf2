/*
 * Shows the console and its log; both the submit button and the input field lead to Submit, which
 * passes the line to CommandManager and logs the outcome.
 */
#include "modules/console/command_ui.h"

#include "base/helpers/engine_helper.h"
#include "engine/input/input.h"
#include "modules/console/command_manager.h"

namespace OtherModules::CommandSystem {

void CommandUI::OnStart() {
    btnSubmit->onClick.Add(this, &CommandUI::Submit);
    ipCommand->onSubmit.Add(this, &CommandUI::Submit);
    btnClose->onClick.Add(this, &CommandUI::HideUI);
}

void CommandUI::ShowUI() {
    SetObjectActive(true);
    Engine::Input::Capture({this, &CommandUI::HideUI});
    Redraw();
}

void CommandUI::HideUI() {
    // CommandManager::OnAwake also calls this, before any ShowUI has captured the input.
    Engine::Input::Release(*this);
    SetObjectActive(false);
}

void CommandUI::ClearAll() {
    strConsole = helpNote;
    Redraw();
    ScrollToBottom();
}

void CommandUI::AddLine(std::string_view content) {
    strConsole.append(content).append("\n");
    Redraw();
    // A frame later the log has been laid out at its new length.
    if (IsActiveAndEnabled()) Zeltor::Base::Helper::EngineHelper::DelayFrame(*this, 1, [this] { ScrollToBottom(); });
}

void CommandUI::Submit() {
    const std::string line = ipCommand->Text();
    ipCommand->SetText("");
    if (!line.empty()) {
        // The line is logged before it runs, so that the command's own output follows it. After
        // "clear" the log holds just the help note and "Successful!".
        AddLine(line);
        AddLine(CommandManager::Instance()->DoCommand(line) ? "Successful!\n" : "Failed!\n");
    }
    ipCommand->Focus();
}

}  // namespace OtherModules::CommandSystem

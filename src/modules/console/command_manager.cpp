/*
 * Sets up the console with its built-in commands, and formats help as numbered lines for the log.
 */
#include "modules/console/command_manager.h"

namespace OtherModules::CommandSystem {

void CommandManager::OnAwake() {
    HideUI();
    // This replaces the whole system: commands added earlier are lost, and later changes to
    // matchCase or splitKey have no effect.
    commandSystem = OtherModules::CommandSystem::CommandSystem(matchCase, splitKey);
    AddCommand(std::make_shared<Command<>>("help", "show all command", "help", [this] { ShowAllHelp(); }));
    // Two commands named "help" can coexist because their argument types differ. "help clear" has
    // one argument and so runs this one.
    AddCommand(std::make_shared<Command<std::string>>(
        "help", "show all command with id", "help <id_command>",
        [this](const std::string& id) { commandUI->AddLine(HelpFor(commandSystem.GetCommands(id))); }));
    AddCommand(std::make_shared<Command<>>("clear", "clear all console", "clear", [this] { commandUI->ClearAll(); }));
}

void CommandManager::ShowAllHelp() {
    if (helpResult.empty()) helpResult = HelpFor(commandSystem.GetAllCommand());
    commandUI->AddLine(helpResult);
}

std::string CommandManager::HelpFor(const std::vector<std::shared_ptr<BaseCommand>>& commands) const {
    std::string lines;
    for (int number = 1; const auto& command : commands) {
        if (!lines.empty()) lines += '\n';
        lines +=
            fmt::format("{} - {}", number++, command->ToString(formatColor, idFieldPos, descFieldPos, formatFieldPos));
    }
    return lines;
}

}  // namespace OtherModules::CommandSystem

/*
 * Keeps the commands in the order they were added, and runs a typed line by matching its first
 * word to an id and the rest to arguments.
 */
#include "modules/console/command_system.h"

#include <algorithm>
#include <typeinfo>

namespace OtherModules::CommandSystem {

using Engine::Strings::Lower;
using Engine::Strings::Split;

bool CommandSystem::AddCommand(std::shared_ptr<BaseCommand> cmd) {
    // Since BaseCommand is polymorphic, typeid gives the class of the object itself, so one id can
    // serve both Command<int> and Command<float>.
    const auto classOf = [](const BaseCommand& command) -> const std::type_info& { return typeid(command); };
    for (const auto& namesake : GetCommands(cmd->Id())) {
        if (classOf(*namesake) == classOf(*cmd)) return false;
    }
    commands.push_back(std::move(cmd));
    return true;
}

bool CommandSystem::DoCommand(std::string_view input) const {
    if (input.empty()) return false;
    const std::vector<std::string_view> words = Split(input, std::string(1, splitKey));
    const auto arguments = std::span(words).subspan(1);
    return std::ranges::any_of(GetCommands(words.front()), [&](const auto& command) {
        // The count must be checked first, because TryInvoke reads one word per argument without a
        // bounds check. The first success ends the search: for "give 5", a string version added
        // before an int version wins.
        return command->GetParamNumber() == std::ssize(arguments) && command->TryInvoke(arguments);
    });
}

BaseCommand* CommandSystem::GetCommand(int index) const {
    return index >= 0 && index < std::ssize(commands) ? commands[index].get() : nullptr;
}

CommandSystem::Commands CommandSystem::GetCommands(std::string_view id) const {
    Commands matches = commands;
    std::erase_if(matches, [&](const auto& command) { return !CompareId(id, command->Id()); });
    return matches;
}

bool CommandSystem::CompareId(std::string_view input, const std::string& id) const {
    return matchCase ? input == id : Lower(std::string(input)) == Lower(id);
}

}  // namespace OtherModules::CommandSystem

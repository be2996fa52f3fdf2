#pragma once

#include <memory>
#include <vector>

#include "modules/console/command.h"

namespace OtherModules::CommandSystem {

/// The known commands, and how a line finds one of them.
class CommandSystem {
public:
    using Commands = std::vector<std::shared_ptr<BaseCommand>>;

    explicit CommandSystem(bool matchCase = false, char splitKey = ' ') : matchCase(matchCase), splitKey(splitKey) {}

    /// Refuses a second command with the same id and the same argument types.
    bool AddCommand(std::shared_ptr<BaseCommand> cmd);
    /// Runs the first command that the first word names and whose arguments the other words parse as.
    bool DoCommand(std::string_view input) const;

    /// Null outside the list.
    BaseCommand* GetCommand(int index) const;
    Commands GetCommands(std::string_view id) const;
    const Commands& GetAllCommand() const { return commands; }

private:
    bool CompareId(std::string_view input, const std::string& id) const;

    Commands commands;
    bool matchCase;
    char splitKey;
};

}  // namespace OtherModules::CommandSystem

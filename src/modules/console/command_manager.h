#pragma once

#include "base/singletons/singleton_component.h"
#include "modules/console/command_system.h"
#include "modules/console/command_ui.h"

namespace OtherModules::CommandSystem {

/// The developer console. It brings "help" and "clear"; the game adds the rest.
class CommandManager : public Zeltor::Base::SingletonBindAlive<CommandManager> {
public:
    char splitKey = ' ';
    bool matchCase = false;
    // How a line of help is set; see `BaseCommand::ToString`.
    Engine::Color formatColor = Engine::kBlack;
    int idFieldPos = 0;
    int descFieldPos = 0;
    int formatFieldPos = 0;
    Engine::Ref<CommandUI> commandUI;

    const OtherModules::CommandSystem::CommandSystem& CommandSystem() const { return commandSystem; }

    void AddCommand(std::shared_ptr<BaseCommand> command) { commandSystem.AddCommand(std::move(command)); }
    bool DoCommand(std::string_view input) const { return commandSystem.DoCommand(input); }
    void ShowUI() const { commandUI->ShowUI(); }
    void HideUI() const { commandUI->HideUI(); }

protected:
    void OnAwake() override;

private:
    void ShowAllHelp();
    std::string HelpFor(const std::vector<std::shared_ptr<BaseCommand>>& commands) const;

    OtherModules::CommandSystem::CommandSystem commandSystem;
    /// Made once, so commands that are added after the first "help" are not listed.
    std::string helpResult;
};

}  // namespace OtherModules::CommandSystem

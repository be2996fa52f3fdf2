#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll/scroll_view.h"

namespace OtherModules::CommandSystem {

/// The console's overlay: a line to type in, and the log of what was typed and answered.
class CommandUI : public Engine::Component {
public:
    static constexpr std::string_view helpNote = "\"help\" get all command\n\n";

    Engine::Ref<Engine::InputField> ipCommand;
    Engine::Ref<Engine::Button> btnSubmit;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Label> txtConsole;
    Engine::Ref<Engine::ScrollView> srConsole;

    /// Until it is hidden, the back key hides it and reaches nothing beneath.
    void ShowUI();
    void HideUI();
    void ClearAll();
    void AddLine(std::string_view content);

protected:
    void OnStart() override;

private:
    void Submit();
    void Redraw() const { txtConsole->text = strConsole; }
    void ScrollToBottom() const { srConsole->SetVerticalPosition(0); }

    std::string strConsole{helpNote};
};

}  // namespace OtherModules::CommandSystem

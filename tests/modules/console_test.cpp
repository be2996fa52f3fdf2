/*
 * Checks how a typed line finds its command, first on the bare CommandSystem and then through the
 * console's input field. In the first test the callbacks write their kind and parsed values to one
 * string, which tells which overload ran. The second test builds the UI before the manager that
 * refers to it, then types several lines into the same growing text.
 */
#include "modules/console/command_manager.h"
#include "support/canvas_test.h"

namespace OtherModules::CommandSystem {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Console = Testing::CanvasTest;

TEST(Commands, ALineRunsTheFirstCommandWhoseArgumentsParse) {
    CommandSystem system;
    std::string ran;
    const auto note = [&](const char* kind) {
        return [&ran, kind](auto... values) { ran = kind + (fmt::format(" {}", values) + ... + std::string()); };
    };
    // The order of adding decides: "1.5" fails as bool and as int, so the float command gets it.
    system.AddCommand(std::make_shared<Command<bool>>("set", "", "", note("bool")));
    system.AddCommand(std::make_shared<Command<int>>("set", "", "", note("int")));
    system.AddCommand(std::make_shared<Command<float>>("set", "", "", note("float")));
    system.AddCommand(std::make_shared<Command<int, std::string, float>>("mix", "", "", note("mix")));
    EXPECT_FALSE(system.AddCommand(std::make_shared<Command<int>>("SET", "", "", nullptr)));

    // An empty expected text also means that the line is refused. 4294967296 is too large for a
    // 32-bit int and falls to the float, whose shortest digits print as 4294967300.
    for (auto [line, expected] : {std::pair{"SET -3", "int -3"},
                                  {"set 1.5", "float 1.5"},
                                  {"set 4294967296", "float 4294967300"},
                                  {"mix 1 two 3", "mix 1 two 3"},
                                  {"set one", ""},
                                  {"set  1", ""},
                                  {"set", ""},
                                  {"mix 1 two", ""},
                                  {"", ""}}) {
        ran = "";
        EXPECT_EQ(system.DoCommand(line), *expected != '\0') << line;
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(Console, TypedLinesAreEchoedAndAnswered) {
    auto& ui = Build<CommandUI>([](CommandUI& it) {
        it.ipCommand = Box(it.Owner()).Add<Engine::InputField>();
        it.ipCommand->label = it.ipCommand->Owner().AddChild("Text").Add<Engine::Label>();
        it.btnSubmit = Box(it.Owner(), {300, 0}).Add<Engine::Button>();
        it.btnClose = Box(it.Owner(), {-300, 0}).Add<Engine::Button>();
        it.srConsole = it.Owner().AddChild("Log").Add<Engine::ScrollView>();
        it.txtConsole = it.srConsole->Owner().AddChild("Text").Add<Engine::Label>();
        it.srConsole->content = it.txtConsole->RectTransform();
    });
    auto& console = Build<CommandManager>([&](CommandManager& it) {
        it.commandUI = ui;
        it.idFieldPos = 8;
        it.formatFieldPos = 60;
    });
    console.ShowUI();
    Step();
    Tap(ui.ipCommand->RectTransform());
    // Returns the whole console text and not just the last answer, so the checks look at its end
    // or for a part of it.
    const auto enter = [&](std::string line) {
        app->SendText(std::move(line));
        Step();
        Press(Engine::Key::Enter);
        return ui.txtConsole->text;
    };

    // The number counts the entries of this answer: clear is 1 here and 3 in the full list.
    EXPECT_THAT(enter("help clear"),
                EndsWith("help clear\n1 - <pos=8%>clear<color=#000000><pos=60%>clear</color>\nSuccessful!\n\n"));
    EXPECT_THAT(enter("nonsense"), EndsWith("nonsense\nFailed!\n\n"));
    EXPECT_THAT(enter("help"), HasSubstr("3 - <pos=8%>clear"));
    console.AddCommand(std::make_shared<Command<>>("late", "", "", nullptr));
    EXPECT_THAT(enter("help"), Not(HasSubstr("late")));
    // The typed line is echoed before the command runs, so clear wipes the echo too, while
    // "Successful!" is written afterwards.
    EXPECT_EQ(enter("clear"), "\"help\" get all command\n\nSuccessful!\n\n");
    Tap(ui.btnClose->RectTransform());
    EXPECT_FALSE(ui.IsActiveAndEnabled());
}

}  // namespace
}  // namespace OtherModules::CommandSystem

/*
 * Lays out the developer console: the manager on the screen object, and its CommandUI on an
 * overlay below it that holds a scrolling log, a command line and the buttons. The manager and the
 * UI are tied together through references set here. BuildStartUpScene calls this before the
 * start-up component registers its commands.
 */
#include "engine/ui/layout/layout_element.h"
#include "game/shell/theme/controls.h"
#include "game/shell/theme/frames.h"
#include "game/startup/cheats.h"
#include "modules/console/command_manager.h"

namespace Mosaiq {
namespace {

using Engine::Align;
using Engine::SceneObject;
using OtherModules::CommandSystem::CommandManager;
using OtherModules::CommandSystem::CommandUI;

Engine::InputField& CommandLine(SceneObject& parent, At at) {
    SceneObject& box = Ui::Panel(parent, "CommandLine", at, Theme::kCard).Owner();
    const At inside = At::Fill({.left = 32, .right = 32});
    auto& hint = Ui::Text(box, "Placeholder", "Type a command", inside, Theme::kBodyText, Theme::kSoftInk);
    hint.alignment = Align::Left;

    auto& field = box.Add<Engine::InputField>();
    field.placeholder = hint.Owner();
    // The typed text and the hint share the same insets and left alignment, so they start at the
    // same spot.
    field.label = Ui::Text(box, "Text", "", inside);
    field.label->alignment = Align::Left;
    field.label->minFontSize = 0;
    return field;
}

}  // namespace

void BuildConsole(Engine::Scene& scene) {
    SceneObject& screen = Ui::Screen(scene, "Console", Theme::kConsoleOrder);
    auto& manager = screen.Add<CommandManager>();
    manager.formatColor = Theme::kProgress;
    manager.idFieldPos = 6;
    manager.descFieldPos = 17;
    manager.formatFieldPos = 57;

    SceneObject& overlay = Ui::Sheet(screen, "Overlay", At::Fill(), Theme::kInk).Owner();
    CommandUI& ui = *(manager.commandUI = overlay.Add<CommandUI>());
    SceneObject& safe = Ui::SafeArea(overlay);
    Ui::Text(safe, "Title", "Console", At::TopRow(-Theme::kHeaderHeight / 2, 90), Theme::kTitleText, Theme::kPaper);
    ui.btnClose = Ui::IconButton(safe, "close", At::TopRight(-102, -Theme::kHeaderHeight / 2), Theme::kInk);

    ui.srConsole = Ui::VerticalScroll(safe, "Log",
                                      At::Fill({.left = 24, .bottom = 210, .right = 12, .top = Theme::kHeaderHeight}));
    // The label sits on the scroll's content itself, and the fitter makes that object as tall as
    // the text, so the log can be scrolled as it grows.
    SceneObject& lines = ui.srConsole->content->Owner();
    ui.txtConsole = lines.Add<Engine::Label>("", Theme::kSmallText, Theme::kPaper);
    ui.txtConsole->alignment = Align::TopLeft;
    lines.Add<Engine::SizeFitter>().vertical = Engine::SizeFitter::Fit::Preferred;

    SceneObject& row = Ui::Group(safe, "Entry", At::BottomRow(110, Theme::kTouchSize, Theme::kMargin));
    // Leaves 250 units free on the right: 220 for the Run button and 30 as a gap.
    ui.ipCommand = CommandLine(row, At::Fill({.right = 250}));
    ui.btnSubmit = Ui::PrimaryButton(row, "Run", At::Right(-110, 0, {220, Theme::kTouchSize}));
}

}  // namespace Mosaiq

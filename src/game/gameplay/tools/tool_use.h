#pragma once

/// What the tools' buttons do. A use takes one from the inventory; with none left, an ad pays for that one use.
namespace Mosaiq::Gameplay::Scripts::ToolUse {

void OnFindItemButtonClicked();
void OnNavigatorItemButtonClicked();

}  // namespace Mosaiq::Gameplay::Scripts::ToolUse

/*
 * Builds a command's line of help as rich text.
 */
#include "modules/console/command.h"

#include <fmt/core.h>

namespace OtherModules::CommandSystem {
namespace {

std::string Field(int position, const std::string& text) {
    return position > 0 ? fmt::format("<pos={}%>{}", position, text) : "";
}

}  // namespace

std::string BaseCommand::ToString(Engine::Color color, int idFieldPos, int descFieldPos, int formatFieldPos) const {
    // The precision .6 keeps the first six characters of the colour, so 1A2B3CFF becomes 1A2B3C.
    // Only the format text is coloured.
    return fmt::format("{}{}<color=#{:.6}>{}</color>", Field(idFieldPos, id), Field(descFieldPos, description),
                       color.Hex(), Field(formatFieldPos, format));
}

}  // namespace OtherModules::CommandSystem

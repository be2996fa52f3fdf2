/*
 * Stores the settings under short keys and reads them back, leaving a setting as it was when its
 * key is absent.
 */
#include "game/data/saves/player/game_setting_save_data.h"

#include "engine/core/math.h"

namespace Mosaiq {

void GameSettingSaveData::Read(const JsonReader& in) {
    in.ReadIfPresent("sv", settings.sv);
    in.ReadIfPresent("se", settings.se);
    in.ReadIfPresent("mv", settings.mv);
    in.ReadIfPresent("me", settings.me);
    in.ReadIfPresent("uh", settings.uh);
    in.ReadIfPresent("ua", settings.ua);
    in.ReadIfPresent("uvf", settings.uvf);
    // The setters take volumes unchecked, so the range is enforced here: a stored 1.7 becomes 1
    // and -0.2 becomes 0.
    settings.sv = Engine::Clamp01(settings.sv);
    settings.mv = Engine::Clamp01(settings.mv);
}

void GameSettingSaveData::Write(const JsonWriter& out) const {
    out.Write("sv", settings.sv);
    out.Write("se", settings.se);
    out.Write("mv", settings.mv);
    out.Write("me", settings.me);
    out.Write("uh", settings.uh);
    out.Write("ua", settings.ua);
    out.Write("uvf", settings.uvf);
}

}  // namespace Mosaiq

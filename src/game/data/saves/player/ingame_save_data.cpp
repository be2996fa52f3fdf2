/*
 * Reads and writes the one-time flags under short keys, which must match between the two methods.
 * A key that is absent leaves its flag unchanged.
 */
#include "game/data/saves/player/ingame_save_data.h"

namespace Mosaiq {

void IngameSaveData::Read(const JsonReader& in) {
    in.ReadIfPresent("ht", flags.ht);
    in.ReadIfPresent("ipfg", flags.ipfg);
    in.ReadIfPresent("ibnclc", flags.ibnclc);
    in.ReadIfPresent("hsmf", flags.hsmf);
    in.ReadIfPresent("htdcfi", flags.htdcfi);
    in.ReadIfPresent("huc", flags.huc);
}

void IngameSaveData::Write(const JsonWriter& out) const {
    out.Write("ht", flags.ht);
    out.Write("ipfg", flags.ipfg);
    out.Write("ibnclc", flags.ibnclc);
    out.Write("hsmf", flags.hsmf);
    out.Write("htdcfi", flags.htdcfi);
    out.Write("huc", flags.huc);
}

// `flag` refers to a member of `flags`, so it must be assigned before the save for `Write` to
// store the new value.
void IngameSaveData::SetAndSave(bool& flag, bool value) {
    flag = value;
    SaveData();
}

}  // namespace Mosaiq

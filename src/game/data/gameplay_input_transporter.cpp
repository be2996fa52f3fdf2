/*
 * Clears the shared play request between levels and picks the save record that fits its mode.
 */
#include "game/data/gameplay_input_transporter.h"

namespace Mosaiq {

GameplayInputTransporter& GameplayInputTransporter::Reset() {
    // The new value is built with a copy of the old name before it is assigned; the records of the
    // last level are let go.
    return Current() = {.MapName = Current().MapName};
}

std::shared_ptr<LevelRecord> GameplayInputTransporter::CurLevel() const {
    switch (ModePlay) {
        case Mosaiq::ModePlay::Normal: return CurNormalLevel;
        case Mosaiq::ModePlay::Picture: return CurPictureLevel;
        case Mosaiq::ModePlay::Medal: return CurMedalLevel;
        default: return nullptr;
    }
}

std::shared_ptr<PlayRecord> GameplayInputTransporter::CurRecord() const {
    if (ModePlay == Mosaiq::ModePlay::Challenge) return CurChallengeLevel;
    return CurLevel();
}

}  // namespace Mosaiq

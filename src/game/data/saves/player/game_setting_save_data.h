/*
 * Holds the player's sound, haptic and visual settings in one struct and offers them through two
 * sets of accessors. The game reads them by its own names, while the sound manager goes through
 * the `SoundMangerSaver` overrides. Both reach the same fields, so a change made through one is
 * seen at once through the other.
 */
#pragma once

#include "game/data/saves/player/sound_manger_saver.h"
#include "game/data/saves/save_module.h"

namespace Mosaiq {

/// Whoever changes a setting saves it.
class GameSettingSaveData final : public SaveModule, public SoundMangerSaver {
public:
    static constexpr auto KEY = "GameSettingSaveData";

    GameSettingSaveData() : SaveModule(KEY) {}

    float SoundVolume() const { return settings.sv; }
    bool SoundEnable() const { return settings.se; }
    float MusicVolume() const { return settings.mv; }
    bool MusicEnable() const { return settings.me; }
    bool UseHaptic() const { return settings.uh; }
    void SetUseHaptic(bool value) { settings.uh = value; }
    bool UseAnimation() const { return settings.ua; }
    void SetUseAnimation(bool value) { settings.ua = value; }
    bool UseVisualEffect() const { return settings.uvf; }
    void SetUseVisualEffect(bool value) { settings.uvf = value; }

    // What the interface calls SFX is called sound in the getters above: both names lead to `se`
    // and `sv`.
    void SetMusicEnable(bool enable) override { settings.me = enable; }
    void SetMusicVolume(float volume) override { settings.mv = volume; }
    bool GetMusicEnable() const override { return MusicEnable(); }
    float GetMusicVolume() const override { return MusicVolume(); }
    void SetSFXEnable(bool enable) override { settings.se = enable; }
    void SetSFXVolume(float volume) override { settings.sv = volume; }
    bool GetSFXEnable() const override { return SoundEnable(); }
    float GetSFXVolume() const override { return SoundVolume(); }

    // The player has no master volume to set, and there are no other channels.
    void SetMasterEnable(bool /*enable*/) override {}
    void SetMasterVolume(float /*volume*/) override {}
    // Master always reads as on and at full volume, whatever was passed to its setters.
    bool GetMasterEnable() const override { return true; }
    float GetMasterVolume() const override { return 1; }
    void SetOtherEnable(const std::string& /*id*/, bool /*enable*/) override {}
    void SetOtherVolume(const std::string& /*id*/, float /*volume*/) override {}
    // Any other channel reads as off and silent, whatever its id.
    bool GetOtherEnable(const std::string& /*id*/) const override { return false; }
    float GetOtherVolume(const std::string& /*id*/) const override { return 0; }

    // Assigning an empty `Settings` brings back the member defaults below, so a new field needs
    // its default there.
    void CreateData() override { settings = {}; }

private:
    // These defaults apply on a first launch, and stand in for a key that an older save lacks.
    struct Settings {
        // Both volumes start halfway through their range of 0 to 1.
        float sv = 0.5F;
        bool se = true;
        float mv = 0.5F;
        bool me = true;
        bool uh = true;
        bool ua = true;
        bool uvf = true;
    };

    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    Settings settings;
};

}  // namespace Mosaiq

#pragma once

#include "game/data/saves/save_module.h"

namespace Mosaiq {

/// What happens only once: the first game and the hints. The plain setters do not save.
class IngameSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "IngameSaveData";

    IngameSaveData() : SaveModule(KEY) {}

    /// The first game's drag tutorial is still to be shown.
    bool HasTutorial() const { return flags.ht; }
    void SetHasTutorial(bool value) { flags.ht = value; }
    /// The first game has been started.
    bool IsPlayFirstGame() const { return flags.ipfg; }
    void SetIsPlayFirstGame(bool value) { flags.ipfg = value; }
    /// The glass has been tried.
    bool IsBinocularClicked() const { return flags.ibnclc; }
    bool HasShowMedalFeature() const { return flags.hsmf; }
    void SetHasShowMedalFeature(bool value) { flags.hsmf = value; }
    /// The daily challenge's hint is still to be shown.
    bool HasTutorialDailyClickFirstItem() const { return flags.htdcfi; }
    /// The compass hint is still to be shown.
    bool HasUsingCompass() const { return flags.huc; }

    // Each marks one lesson as done, and saves.
    void SetTutorialCompleted() { SetAndSave(flags.ht, false); }
    void SetBinoCularClicked() { SetAndSave(flags.ibnclc, true); }
    void SetDailyClickItemComplete() { SetAndSave(flags.htdcfi, false); }
    void SetClickCompass() { SetAndSave(flags.huc, false); }

    void CreateData() override { flags = {}; }

private:
    struct Flags {
        bool ht = true;
        bool ipfg = false;
        bool ibnclc = false;
        bool hsmf = false;
        bool htdcfi = true;
        bool huc = true;
    };

    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;
    void SetAndSave(bool& flag, bool value);

    Flags flags;
};

}  // namespace Mosaiq

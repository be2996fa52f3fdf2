/*
 * Writes what the gameplay scene needs into the hand-over record, then asks for that scene.
 * HandOver() starts from a reset record, so a field that a mode does not set keeps nothing from
 * the level before. Launch() reports the start ahead of loading; Preview() goes round it, having
 * no play record to report.
 */
#include "game/shell/scenes/level_starts.h"

#include "game/data/saves/player/ingame_save_data.h"
#include "game/shell/scenes/scene_loader.h"

namespace Mosaiq::LevelStarts {
namespace {

GameplayInputTransporter& HandOver(ModePlay mode) {
    GameplayInputTransporter& input = GameplayInputTransporter::Reset();
    input.ModePlay = mode;
    return input;
}

void Launch(const PlayRecord& record) {
    record.LogStart();
    SceneLoader::Instance()->LoadGameplayScene();
}

}  // namespace

void Normal(std::shared_ptr<NormalLevelSaveData> level, Lessons lessons) {
    GameplayInputTransporter& input = HandOver(ModePlay::Normal);
    input.IsHard = level->IsHardMode();
    // `None` leaves both flags false whatever is saved, `Drag` reads only the tutorial flag, and
    // `DragAndGlass` reads both.
    input.HasTutorial = lessons != Lessons::None && Saved<IngameSaveData>().HasTutorial();
    input.IsBinocularClicked = lessons == Lessons::DragAndGlass && Saved<IngameSaveData>().IsBinocularClicked();
    // The assignment yields the stored pointer, so the hand-over owns the record that is reported.
    // `level` is empty from here on.
    Launch(*(input.CurNormalLevel = std::move(level)));
}

void Medal(std::shared_ptr<MedalLevelSaveData> level) {
    Launch(*(HandOver(ModePlay::Medal).CurMedalLevel = std::move(level)));
}

void Picture(std::shared_ptr<PieceItemSaveData> piece) {
    piece->Play();
    Launch(*(HandOver(ModePlay::Picture).CurPictureLevel = std::move(piece)));
}

void Challenge(std::shared_ptr<DailyChallengeSaveData> day) {
    Launch(*(HandOver(ModePlay::Challenge).CurChallengeLevel = std::move(day)));
}

void Preview(const MapConfigData& map) {
    GameplayInputTransporter& input = HandOver(ModePlay::Preview);
    input.PreviewGameplayMap = map.GameplayMap;
    input.MapName = map.MapName;
    SceneLoader::Instance()->LoadGameplayScene();
}

void WithoutRecord(const PlayRecord& level, ModePlay mode) {
    HandOver(mode);
    Launch(level);
}

}  // namespace Mosaiq::LevelStarts

/*
 * Fills the popup of a finished map and passes its button presses on. ReviewLevel shows the popup
 * and chains the setters, which store the strings and actions until a button needs them. Replay
 * and preview run what the caller supplied, while download starts a shot on HomeScreenShot.
 */
#include "game/home/review/review_map_popup.h"

#include "game/home/review/home_screen_shot.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

ReviewMapPopup& ReviewMapPopup::SetMapImage(Engine::Sprite image) {
    imgMap->sprite = std::move(image);
    return *this;
}

ReviewMapPopup& ReviewMapPopup::SetMapName(std::string name, std::string map) {
    // The name is kept besides being shown, because the download hands it to the shot.
    txtMapName->text = mapName = std::move(name);
    asMap = std::move(map);
    return *this;
}

ReviewMapPopup& ReviewMapPopup::SetOnReplay(Engine::Action action) {
    onReplayClick = std::move(action);
    return *this;
}

ReviewMapPopup& ReviewMapPopup::SetOnPreview(Engine::Action action) {
    onPreviewClick = std::move(action);
    return *this;
}

void ReviewMapPopup::OnStart() {
    Popup::OnStart();
    btnPreview->onClick.Add(this, &ReviewMapPopup::OnPreviewButtonClicked);
    btnReplay->onClick.Add(this, &ReviewMapPopup::OnReplayButtonClicked);
    btnDownload->onClick.Add(this, &ReviewMapPopup::OnDownloadButtonClicked);
}

void ReviewMapPopup::OnReplayButtonClicked() const {
    // With no action set, a press does nothing.
    if (onReplayClick) onReplayClick();
}

void ReviewMapPopup::OnPreviewButtonClicked() const {
    if (onPreviewClick) onPreviewClick();
}

void ReviewMapPopup::OnDownloadButtonClicked() {
    // Not the popup's own routine: a picture that was paid for with an ad is saved even if the popup closes first.
    const auto shoot = [map = asMap, name = mapName](ScreenShot::OnResult onResult) {
        const auto camera = HomeScreenShot::Instance();
        camera->StartRoutine(camera->ScreenShot(map, name, std::move(onResult)));
    };
    OfferDownload({this, shoot});
}

void ReviewLevel(const std::shared_ptr<LevelRecord>& level, Engine::Action play) {
    const LevelConfigData& config = level->Config();
    // Both actions hold their own copy of the shared pointer, which keeps the record alive for as
    // long as the popup keeps them.
    ShowPopup<ReviewMapPopup>()
        ->SetMapImage(config.MapImage())
        .SetMapName(config.MapName, config.GameplayMap)
        .SetOnReplay([level, play = std::move(play)] {
            // The level is reset first, so that `play` starts from the cleared state.
            level->ReplayStickerLevel();
            play();
        })
        .SetOnPreview([level] { LevelStarts::Preview(level->Config()); });
}

}  // namespace Mosaiq

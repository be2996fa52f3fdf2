/*
 * Lists the album's levels and sends a tap on one to the place its state calls for. A completed
 * level goes to the review, which is handed a callback that starts the level; any other goes to
 * the popup of needed stickers.
 */
#include "game/home/album/album_panel.h"

#include "game/data/home_input_transporter.h"
#include "game/home/review/review_map_popup.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

namespace {

void Review(const std::shared_ptr<AlbumLevelSaveData>& level) {
    // The callback holds its own shared pointer, so the level lives as long as the callback does.
    ReviewLevel(level, [level] { AlbumPanel::GotoGameplay(*level); });
}

}  // namespace

void AlbumPanel::GotoGameplay(const AlbumLevelSaveData& level) {
    LevelStarts::WithoutRecord(level, ModePlay::None);
}

void AlbumPanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    ShowLevels();
}

void AlbumPanel::ShowLevels() {
    const auto& album = Saved<AlbumModeSaveData>();
    const auto& target = HomeInputTransporter::Current().ScrollToAlbumLevel;
    levelMapCollector->SetOnSelected(OnSelectedLevelMap).SetItems(album.Levels());
    levelMapCollector->ScrollTo(target ? target : album.GetDefaulLevel());
}

void AlbumPanel::OnSelectedLevelMap(AlbumLevelDisplayer& displayer) {
    if (displayer.Model->State() == LevelState::Completed) return Review(displayer.Model);
    // The popup's Level() dereferences this pointer, so it has to be set first.
    PopupHUD::Instance()->GetFrame<DetailAlbumPopup>()->SetData(displayer.Model);
    ShowPopup<DetailAlbumPopup>();
}

void DetailAlbumPopup::OnPlayButtonClicked() {
    albumLevelSaveData->State() == LevelState::Completed ? Review(albumLevelSaveData) : GotoGameplay();
}

}  // namespace Mosaiq

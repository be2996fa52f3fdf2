#pragma once

#include <memory>

#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/home/levels/level_card.h"
#include "game/home/levels/level_grid.h"
#include "game/home/picture/needed_stickers_popup.h"

namespace Mosaiq {

class AlbumLevelDisplayer : public LevelCell<AlbumLevelSaveData> {};
class AlbumLevelGrid : public LevelGrid<AlbumLevelSaveData, AlbumLevelDisplayer> {};

/// The levels that album stickers open. No tab leads here.
class AlbumPanel : public BasePanel {
public:
    Engine::Ref<AlbumLevelGrid> levelMapCollector;

    /// The gameplay scene has no album mode, so it sends the player home again.
    static void GotoGameplay(const AlbumLevelSaveData& level);

protected:
    void ActiveFrame() override;

private:
    void ShowLevels();
    static void OnSelectedLevelMap(AlbumLevelDisplayer& displayer);
};

class DetailAlbumPopup : public NeededStickersPopup {
public:
    /// Before it is shown.
    void SetData(std::shared_ptr<AlbumLevelSaveData> level) { albumLevelSaveData = std::move(level); }

private:
    const StampLevelRecord& Level() const override { return *albumLevelSaveData; }
    void OnPlayButtonClicked() override;
    void GotoGameplay() override { AlbumPanel::GotoGameplay(*albumLevelSaveData); }

    std::shared_ptr<AlbumLevelSaveData> albumLevelSaveData;
};

void BuildAlbumPanel(Engine::SceneObject& root);
void BuildDetailAlbumPopup(Engine::SceneObject& root);

}  // namespace Mosaiq

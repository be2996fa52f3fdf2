/*
 * Builds the album panel, a heading with the level grid that ShowLevels later fills and scrolls,
 * and the popup, which takes its whole layout from the shared builder for needed stickers.
 */
#include "game/home/album/album_panel.h"
#include "game/home/common/widgets.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildAlbumPanel(Engine::SceneObject& root) {
    auto& panel = root.Add<AlbumPanel>();
    Engine::SceneObject& body = Ui::PanelBody(panel);
    Ui::Heading(body, "Album", "Collect stickers to open these pictures");
    panel.levelMapCollector =
        BuildLevelGrid<AlbumLevelGrid>(body, "Levels", Ui::kHeadingHeight, BuildLevelCell<AlbumLevelDisplayer>);
}

void BuildDetailAlbumPopup(Engine::SceneObject& root) {
    BuildNeededStickers(root.Add<DetailAlbumPopup>());
}

}  // namespace Mosaiq

#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "game/data/saves/levels/level_record.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// A finished map, to play again, to look at closely or to save to the gallery.
class ReviewMapPopup : public Popup {
public:
    Engine::Ref<Engine::Image> imgMap;
    Engine::Ref<Engine::Label> txtMapName;
    Engine::Ref<Engine::Button> btnReplay;
    Engine::Ref<Engine::Button> btnPreview;
    Engine::Ref<Engine::Button> btnDownload;

    ReviewMapPopup& SetMapImage(Engine::Sprite image);
    /// `map` is the map's id.
    ReviewMapPopup& SetMapName(std::string name, std::string map);
    // The popup stays open: both actions leave the scene.
    ReviewMapPopup& SetOnReplay(Engine::Action action);
    ReviewMapPopup& SetOnPreview(Engine::Action action);

protected:
    void OnStart() override;

private:
    void OnReplayButtonClicked() const;
    void OnPreviewButtonClicked() const;
    void OnDownloadButtonClicked();

    Engine::Action onReplayClick;
    Engine::Action onPreviewClick;
    std::string mapName;
    std::string asMap;
};

/// Shows the popup for a completed level. To replay it, it takes the stickers off and calls `play`.
void ReviewLevel(const std::shared_ptr<LevelRecord>& level, Engine::Action play);

void BuildReviewMapPopup(Engine::SceneObject& root);

}  // namespace Mosaiq

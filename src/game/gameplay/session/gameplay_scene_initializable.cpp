#include "game/gameplay/session/gameplay_scene_initializable.h"

#include "game/gameplay/challenge/gameplay_challage_mode.h"
#include "game/gameplay/drag_mode.h"
#include "game/gameplay/maps/map_layout.h"
#include "game/shell/scenes/scene_loader.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {
namespace {

constexpr auto kAlbumStickerCart = "album-sticker";

/// Empty when the record names none.
std::string MapToPlay(const GameplayInputTransporter& input) {
    if (input.ModePlay == ModePlay::Preview) return input.PreviewGameplayMap;
    const auto record = input.CurRecord();
    return record ? record->Map().GameplayMap : "";
}

}  // namespace

Engine::Routine GameplaySceneInitializable::IInitialize() {
    const auto& input = GameplayInputTransporter::Current();
    if (const std::string mapId = MapToPlay(input); mapId.empty()) {
        Engine::Log::Error("The gameplay scene was given no level to play");
    } else {
        const BoardKind kind = input.ModePlay == ModePlay::Challenge ? AddBoard<Gameplay::Scripts::GameplayChallageMode>
                                                                     : AddBoard<Gameplay::Scripts::GameplayMap>;
        // Where pieces are dragged, the cover stays whole until the sweep; elsewhere it goes at once.
        const BackgroundLoad background =
            IsDragMode(input.ModePlay) ? BackgroundLoad::WhenShown : BackgroundLoad::WithMap;
        operation = InstantiateMap(mapId, *tfMapContainer, kind, background);
        co_await operation;
    }
    if (!operation || !operation->Result()) {
        SceneLoader::Instance()->LoadHomeScene();
        // The new switch has replaced the one that awaits this routine, which therefore ends at its next wait.
        co_return;
    }

    auto& map = *operation->Result()->Get<Gameplay::Scripts::GameplayMap>();
    gameManager->SetMap(map, input.ModePlay == ModePlay::Preview ? input.MapName : "NoName");
    Inventory::ItemInventoryController::Instance().StartUseCart(kAlbumStickerCart);
}

Engine::Routine GameplaySceneInitializable::Release() {
    if (operation) operation->Release();
    co_await Engine::Assets::UnloadUnused();
}

}  // namespace Mosaiq

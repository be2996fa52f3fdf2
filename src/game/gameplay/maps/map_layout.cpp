/*
 * Builds the object tree of a playable map from its file and connects it to the board component on
 * the root. InstantiateMap reads the file at once, starts loading the sprite folder, and hands
 * over a template whose builder, BuildMap, creates the scroller, the picture and the slots.
 * Sub-pictures only become templates here, which the slots that open them keep for later. The
 * BackgroundLoad value must reach both the folder loading and BuildBackground, as the two have to
 * agree on who loads the background.
 */
#include "game/gameplay/maps/map_layout.h"

#include "engine/ui/mask.h"
#include "game/gameplay/board/wheel_zoom.h"
#include "game/gameplay/feedback/correct_sticker_anim.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/maps/slot_layout.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {
namespace {

using Engine::SceneObject;
using namespace Gameplay::Scripts;

constexpr float kSubPictureRadius = 28;

template <class Picture = Engine::Image>
Picture& Backdrop(SceneObject& picture, std::string name, const std::string& sprite, float radius = 0) {
    auto& image = Ui::Group(picture, std::move(name), At::Fill()).Add<Picture>(Engine::Assets::LoadSprite(sprite));
    image.cornerRadius = radius;
    return image;
}

// The path is stored in both cases, but the sprite itself is set only for WithMap. With WhenShown
// the underlay starts without a picture and has just the path to go by.
Underlay& BuildBackground(SceneObject& picture, const std::string& sprite, BackgroundLoad load) {
    auto& background = load == BackgroundLoad::WithMap ? Backdrop<Underlay>(picture, "Background", sprite)
                                                       : Ui::Group(picture, "Background", At::Fill()).Add<Underlay>();
    background.spritePath = sprite;
    return background;
}

void BuildSubPicture(const MapFile::Picture& source, SceneObject& root) {
    root.RectTransform().SetSize(source.size);
    auto& picture = root.Add<SubStickerPiece>();
    // Later children lie in front, so here the background covers the cover, the reverse of
    // BuildMap. The slots come last, on top of both.
    Backdrop(root, "Cover", source.cover, kSubPictureRadius);
    picture.bgImg = Backdrop(root, "Background", source.background, kSubPictureRadius);
    // With no templates passed on, a slot in here must have a negative subPicture. An index of 0
    // or more would make BuildSlots throw.
    picture.stickerPieces = BuildSlots(root, source.slots, {});
}

void BuildMap(const MapFile::Map& source, BoardKind kind, BackgroundLoad background, SceneObject& root) {
    root.RectTransform().Stretch();
    // The kind adds the component, so a derived board gets the same setup through its base
    // reference.
    GameplayMap& board = kind(root);
    board.minZoomMapValue = source.minZoomMapValue;
    board.defaultZoomMapValue = source.defaultZoomMapValue;
    board.maxZoomMapValue = source.maxZoomMapValue;
    board.widthExtend = board.topExtend = 0;
    board.botExtend = Theme::kTrayRise;
    board.waitingPiecePb = {"TrayEntry", BuildTrayEntry};
    board.correctStickerAnim = {"CorrectSticker", BuildCorrectStickerAnim};

    root.Add<Engine::Mask>();
    SceneObject& view = Ui::Sheet(root, "Scroller", At::Fill(), Engine::kClear).Owner();
    SceneObject& content = Ui::Group(view, "Content", At::Centre(0, 0, source.picture.size));
    board.scroller = view.Add<Engine::ScrollView>();
    board.scroller->content = content.RectTransform();
    // The view leaves the wheel to the board, which zooms with it.
    board.scroller->wheelScrolls = false;
    root.Add<WheelZoom>().board = board;

    SceneObject& picture = Ui::Group(content, "Picture", At::Centre(0, 0, source.picture.size));
    board.map = picture.RectTransform();
    board.backgroundImg = BuildBackground(picture, source.picture.background, background);
    // The underlay and the board share this one cover image.
    board.coverImg = board.backgroundImg->cover = Backdrop(picture, "Cover", source.picture.cover);
    board.coverImg->fillFrom = Engine::Image::FillFrom::Top;
    board.configTopArea = Ui::Group(picture, "Top", At::Top(0, 0)).Transform();
    board.configBotArea = Ui::Group(picture, "Bottom", At::Bottom(0, 0)).Transform();

    std::vector<Engine::Template> subPictures;
    // A slot names its sub-picture by position, so the templates must keep the file's order. Each
    // template holds its own copy of the picture and doesn't depend on the source.
    for (const MapFile::Picture& inner : source.subPictures) {
        subPictures.emplace_back("SubPicture", std::bind_front(BuildSubPicture, inner));
    }
    board.pieceData = BuildSlots(picture, source.picture.slots, subPictures);
}

}  // namespace

std::shared_ptr<Engine::Instantiation> InstantiateMap(const std::string& mapId, Engine::Transform& parent,
                                                      BoardKind kind, BackgroundLoad background) {
    try {
        const MapFile::Map source = MapFile::Load(mapId);
        std::vector<std::string> later;
        if (background == BackgroundLoad::WhenShown) later.push_back(source.picture.background);
        // The builder carries a copy of the source, because the local one is gone once this
        // function returns.
        return Engine::Assets::InstantiateAsync({"Map", std::bind_front(BuildMap, source, kind, background)}, parent,
                                                Engine::Assets::LoadFolderAsync(source.spriteFolder, later));
    } catch (const std::exception&) {
        // Callers learn of every failure in one way: from the handle.
        const auto fail = [error = std::current_exception()](SceneObject&) { std::rethrow_exception(error); };
        // The captured pointer keeps the error alive after this block ends, until the builder
        // rethrows it.
        return Engine::Assets::InstantiateAsync({"Map", fail}, parent);
    }
}

}  // namespace Mosaiq

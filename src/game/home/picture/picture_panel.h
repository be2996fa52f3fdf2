#pragma once

#include <memory>
#include <vector>

#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/home/picture/needed_stickers_popup.h"

namespace Mosaiq {

using PiecePtr = std::shared_ptr<PieceItemSaveData>;

/// One piece, lying on its part of the big picture.
class PieceItemDisplayer : public Zeltor::Base::SelectableDisplayer<PiecePtr> {
public:
    Engine::Ref<Engine::SceneObject> goButtonPlay;
    Engine::Ref<Engine::SceneObject> goLock;
    Engine::Ref<Engine::SceneObject> goBlacks;
    Engine::Ref<Engine::SceneObject> goStickerProgress;
    Engine::Ref<Engine::Label> txtStickerProgress;
    /// Covers the whole picture, under a mask that leaves only this piece.
    Engine::Ref<Engine::Image> imgMap;

    void SetupMap(Engine::Sprite white, Engine::Sprite color, Engine::RectTransform& map);
    void Show() override;

private:
    Engine::Sprite spWhiteMap;
    Engine::Sprite spColorMap;
    Engine::Ref<Engine::RectTransform> rtMap;
};

class PictureItemDisplayer : public Zeltor::Base::Displayer<std::shared_ptr<PictureItemSaveData>> {
public:
    Engine::Ref<Engine::Image> imgMap;
    /// In the order of the picture's pieces.
    std::vector<Engine::Ref<PieceItemDisplayer>> pieces;
    /// Plays the big piece, once that is open.
    Engine::Ref<Engine::Button> btnPlay;

    void Show() override;

protected:
    void OnStart() override { btnPlay->onClick.Add(this, &PictureItemDisplayer::OnPlayButtonClicked); }

private:
    static void OnSelectedPieceItem(Zeltor::Base::SelectableDisplayer<PiecePtr>& displayer);
    void OnPlayButtonClicked() const;
};

class PicturePanel : public BasePanel {
public:
    Engine::Ref<Mosaiq::PictureItemDisplayer> PictureItemDisplayer;

protected:
    void ActiveFrame() override;
};

class DetailPieceItemPopup : public NeededStickersPopup {
public:
    /// Before it is shown.
    void SetData(PiecePtr piece) { pieceItemSaveData = std::move(piece); }

private:
    const StampLevelRecord& Level() const override { return *pieceItemSaveData; }
    void GotoGameplay() override;

    PiecePtr pieceItemSaveData;
};

void BuildPicturePanel(Engine::SceneObject& root);
void BuildDetailPieceItemPopup(Engine::SceneObject& root);

}  // namespace Mosaiq

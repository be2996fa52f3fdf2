/*
 * Shows the current big picture with its pieces laid over it, and opens the popup of a piece that
 * is tapped. Data runs downwards: the panel gives the picture to its displayer, which hands each
 * piece displayer the two sprites, the map's rectangle and the piece. Play starts from the big
 * piece's button or from the popup, and both go through LevelStarts::Picture.
 */
#include "game/home/picture/picture_panel.h"

#include "game/home/levels/level_card.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

// Has to come before Show, which reads the size and position of `map`.
void PieceItemDisplayer::SetupMap(Engine::Sprite white, Engine::Sprite color, Engine::RectTransform& map) {
    spWhiteMap = std::move(white);
    spColorMap = std::move(color);
    rtMap = map;
}

void PieceItemDisplayer::Show() {
    if (!Model()) return;
    const PieceItemSaveData& piece = *Model();
    // A locked piece can still be tapped, which opens the popup with the stickers it needs; a won
    // one cannot.
    SetStateSelectButton(!piece.IsWon());
    goButtonPlay->SetActive(piece.State() == LevelState::Unlocked);
    for (const auto& part : {goBlacks, goLock, goStickerProgress}) part->SetActive(piece.IsLocked());
    txtStickerProgress->text = StickerProgressOf(piece);

    imgMap->SetObjectActive(piece.IsWon());
    imgMap->sprite = piece.IsWon() ? spColorMap : spWhiteMap;
    // The image takes the size and place of the whole picture, not of the piece, so that its part
    // lines up with the map beneath.
    imgMap->RectTransform().SetSize(rtMap->Size());
    imgMap->Transform().SetPosition(rtMap->Position());
}

void PictureItemDisplayer::Show() {
    if (!Model()) return;
    const PictureItemConfigData& config = Model()->Config();
    imgMap->sprite = config.WhiteMap();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->SetupMap(config.WhiteMap(), config.ColorMap(), imgMap->RectTransform());
        // Displayers and pieces are paired by index, so the picture needs at least as many pieces
        // as there are displayers.
        pieces[i]->SetOnSelected(OnSelectedPieceItem).SetModel(Model()->Pieces().at(i)).Show();
    }
    btnPlay->SetInteractable(!Model()->BigPiece()->IsLocked());
}

void PictureItemDisplayer::OnSelectedPieceItem(Zeltor::Base::SelectableDisplayer<PiecePtr>& displayer) {
    // The piece is set before the popup is shown, because its ActiveFrame dereferences it through
    // Level().
    PopupHUD::Instance()->GetFrame<DetailPieceItemPopup>()->SetData(displayer.Model());
    ShowPopup<DetailPieceItemPopup>();
}

void PictureItemDisplayer::OnPlayButtonClicked() const {
    LevelStarts::Picture(Model()->BigPiece());
}

void PicturePanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    PictureItemDisplayer->SetModel(Saved<PictureModeSaveData>().CurPicture()).Show();
}

void DetailPieceItemPopup::GotoGameplay() {
    LevelStarts::Picture(pieceItemSaveData);
}

}  // namespace Mosaiq

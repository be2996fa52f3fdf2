/*
 * Creates sub-pictures by id, then opens and closes the window that shows them. CreatePicture has
 * to run for an id before Open(id) or PlayAnimComplete, because both look it up with at(), which
 * throws on an unknown key.
 */
#include "game/gameplay/subpictures/sub_picture_holder.h"

#include "game/data/gameplay_input_transporter.h"

namespace Mosaiq::Gameplay::Scripts {

void SubPictureHolder::OnStart() {
    closeBtn->onClick.Add(this, &SubPictureHolder::OnClickCloseBtn);
    footerArea->Owner().SetActive(GameplayInputTransporter::Current().PreviewGameplayMap.empty());
}

SubStickerPiece& SubPictureHolder::CreatePicture(int id, const Engine::Template& recipe) {
    // For a new id this inserts an empty entry, and the reference lets the assignment below fill
    // it in place.
    Engine::Ref<SubStickerPiece>& picture = myPictures[id];
    if (picture) {
        picture->SetObjectActive(true);
    } else {
        picture = recipe.InstantiateInactive(pictureHolder).Get<SubStickerPiece>();
    }
    return *picture;
}

void SubPictureHolder::Open() {
    isActive = true;
    SetObjectActive(true);
}

void SubPictureHolder::Open(int id) {
    curPicture = myPictures.at(id);
    curPicture->SetObjectActive(true);
    Open();
}

void SubPictureHolder::Hide() {
    isActive = false;
    SetObjectActive(false);
    if (curPicture) curPicture->SetObjectActive(false);
    OnHide().Raise();
}

void SubPictureHolder::PlayAnimComplete(int id, Engine::Delegate<> onCompleted) {
    const auto closeWindow = [this, id, onCompleted] {
        // During the reveal the player may close the window or open another picture; then it is
        // left alone, but onCompleted still runs.
        if (isActive && curPicture->Id() == id) Hide();
        onCompleted();
    };
    myPictures.at(id)->CheckPictureCompleted({this, closeWindow});
}

}  // namespace Mosaiq::Gameplay::Scripts

/*
 * Builds the objects of a level card and hands them to the LevelCard that draws on them. The root
 * becomes the button, its face holds the view, and within that lie the name and the picture with
 * its badges. Several badges share one spot, so the card relies on Draw and DrawUnlock to switch
 * them on and off.
 */
#include "game/home/common/widgets.h"
#include "game/home/levels/level_card.h"
#include "game/shell/theme/buttons.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

constexpr float kNameHeight = 108;
constexpr float kFrame = 16;
constexpr float kPictureRadius = 28;

struct Tag {
    SceneObject& root;
    Engine::Image& icon;
    Engine::Label& label;
};

// The icon is centred 70 from the left and 76 wide, so it ends at 108, just where the text begins.
// Change one and the other has to follow.
Tag RewardTag(SceneObject& parent, std::string name, const std::string& icon, At at) {
    SceneObject& tag = Ui::Card(parent, std::move(name), at.OrSized({250, 108}), Ui::CardLook::Of(Theme::kReward, 40));
    return {tag, Ui::Icon(tag, icon, At::Left(70, 0, {76, 76})),
            Ui::Text(tag, "Amount", "", At::Fill({.left = 108, .right = 20}), Theme::kButtonText, Engine::kWhite)};
}

}  // namespace

SimpleItemDataDisplayer& BuildPriceTag(SceneObject& parent, At at) {
    const Tag tag = RewardTag(parent, "Price", "medal", at);
    auto& price = tag.root.Add<SimpleItemDataDisplayer>();
    price.imgSmallIcon = tag.icon;
    price.txtAmount = tag.label;
    return price;
}

BuiltLevelCard BuildLevelCard(LevelCard& card, SceneObject& root) {
    ThemedButton& button = Ui::MakeButton(root);
    button.clickScale = 0.97F;
    // The outer radius is that of the picture plus the frame, 28 + 16 = 44, which keeps the frame
    // equally wide around the corners.
    card.goView = Ui::Card(button.Face(), "View", At::Fill(), {.radius = kPictureRadius + kFrame});
    SceneObject& info = Ui::Group(*card.goView, "Level", At::Fill());
    // Centred at 54 and 92 high, the name reaches from 8 to 100, below the picture, which begins
    // at 108.
    card.txtName = Ui::Text(info, "Name", "", At::BottomRow(kNameHeight / 2, kNameHeight - kFrame, 24));
    card.txtName->wrap = false;

    card.imgMap = Ui::Thumbnail(info, "Map", At::Fill({kFrame, kNameHeight, kFrame, kFrame}), kPictureRadius);
    SceneObject& picture = card.imgMap->Owner();
    // A child of the picture, so the shade leaves the name and the frame bright.
    card.imgMapDisable = Ui::Panel(picture, "Shade", At::Fill(), Ui::kLockedShade, kPictureRadius);
    card.goLocked = Ui::Icon(picture, "lock", At::Centre(0, 30, {140, 140})).Owner();
    card.goCompletedLabel = Ui::Badge(picture, "Done", "Completed", At::Bottom(0, 56, {290, 68})).Owner().Parent();
    card.txtCollected = Ui::Counter(picture, "Collected", At::Bottom(0, 56));
    // The label's parent is kept, so that the counter is hidden with its background and not just
    // its text.
    card.goCollected = card.txtCollected->Owner().Parent();
    card.txtStickerProgress = Ui::Counter(picture, "Stickers", At::Bottom(0, 56), "star");
    card.goStickerProgress = card.txtStickerProgress->Owner().Parent();

    // This tag and the price lie in the same place. DrawUnlock shows one of them at most, by the
    // level's unlock type.
    const Tag ads = RewardTag(picture, "Ads", "video_ad", At::Bottom(0, 86));
    card.btnAdsUnlock = ads.root;
    card.txtNumberAds = ads.label;
    card.priceDisplayer = BuildPriceTag(picture, At::Bottom(0, 86));
    card.btnBuyUnlock = card.priceDisplayer->Owner();
    return {button, info};
}

}  // namespace Mosaiq

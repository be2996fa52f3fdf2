/*
 * Builds the objects of the header gift and of the bonus-prize popup, and hands their parts to the
 * components that run them. The helpers at the top build single pieces: a bar layer, a reward
 * line, the bubble around such lines and a whole milestone. PrizeButton() leaves its bar empty and
 * its box at rest until PrizeButtonGUI::Show() runs. BuildBonusPrizePopup() reads the saved track,
 * so that data must hold its milestones by then.
 */
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "game/shell/prize/bonus_prize_popup.h"
#include "game/shell/prize/prize_button_gui.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::Image;
using Engine::SceneObject;
using Engine::Track;

namespace {

/// A layer of the button's bar, which grows from its left end.
Image& BarLayer(SceneObject& track, std::string name, Engine::Color color) {
    Image& layer = Ui::Pill(track, std::move(name), At::Left(0, 0, track.RectTransform().Size()), color);
    // The bar sets the layer's width. With the pivot on the left edge only the right end moves; a
    // centred pivot would let it grow both ways.
    layer.RectTransform().SetPivot({0, 0.5F});
    return layer;
}

void BuildRewardLine(SceneObject& root) {
    root.RectTransform().SetSizeDelta({140, 56});
    Ui::MakeItemLine(root).XAmount = true;
}

/// It grows upwards from the gift, to hold its rewards.
SimpleItemDataCollector& RewardBubble(SceneObject& milestone) {
    SceneObject& bubble = Ui::Panel(milestone, "Rewards", At::Centre(0, 205, {156, 0}), Theme::kPanel, 24).Owner();
    bubble.RectTransform().SetPivot({0.5F, 0});
    auto& column = bubble.Add<Engine::VerticalLayout>();
    column.childAlignment = Engine::Align::Centre;
    column.padding = {.bottom = 10, .top = 10};
    column.spacing = 6;
    // The panel is made with no height and takes that of its content: two lines of 56 give 10 + 56
    // + 6 + 56 + 10 = 138.
    bubble.Add<Engine::SizeFitter>().vertical = Engine::SizeFitter::Fit::Preferred;

    auto& rewards = bubble.Add<SimpleItemDataCollector>();
    rewards.layout = bubble.Transform();
    rewards.viewTemplate = {"Reward", BuildRewardLine};
    return rewards;
}

PrizeMilestoneDisplayer& Milestone(SceneObject& bar) {
    // Each milestone is built at the bar's left end, so its place along the track has to be set
    // later.
    SceneObject& root = Ui::Group(bar, "Milestone", At::Left(0, 0));
    auto& view = root.Add<PrizeMilestoneDisplayer>();
    view.goHighlightEffect = Ui::Rays(root, At::Centre(0, 120, {240, 240})).Owner();
    view.imgBox = Ui::Picture(root, "Box", At::Centre(0, 120));
    view.spBox = Ui::IconSprite("gift");
    view.spBoxClaimed = Ui::IconSprite("gift_open");

    Ui::Icon(root, "circle", At::Centre(0, 0, {84, 84}), Theme::kAction);
    view.imgIcon = Ui::Picture(root, "State", At::Centre(0, 0));
    view.imgIcon->Transform().SetLocalScale(0.44F);
    view.spClaimed = Ui::IconSprite("check");
    view.spCanClaim = Ui::IconSprite("star");
    view.spDisable = Ui::IconSprite("lock");

    view.txtNumber = Ui::Text(root, "Number", "", At::Centre(0, -80, {160, 56}), 42);
    view.rewardCollector = RewardBubble(root);
    // The bubble itself, so that switching this object takes the panel and its rewards together.
    view.goRewards = view.rewardCollector->Owner();
    return view;
}

}  // namespace

PrizeButtonGUI& Ui::PrizeButton(SceneObject& parent, At at) {
    ThemedButton& button = BareButton(parent, "Prize", at.OrSized({340, Theme::kTouchSize}));
    auto& gui = button.Owner().Add<PrizeButtonGUI>();
    gui.btnButton = button;
    gui.timer = button.Owner().Add<Zeltor::Base::Timer>();

    // At the default 340 x 132, with a face as large as the button, the card is 280 x 76 and the
    // track in it 280 - 54 - 20 = 206 wide and 40 high. The margin of 60 on the left leaves room
    // for the gift.
    SceneObject& card = Card(button.Face(), "Card", At::Fill({.left = 60, .bottom = 28, .top = 28}), {.radius = 38});
    SceneObject& track =
        Pill(card, "Track", At::Fill({.left = 54, .bottom = 18, .right = 20, .top = 18}), Theme::kPanel).Owner();
    gui.pbPrize = track.Add<Zeltor::Base::BaseProgressBar>();
    gui.pbPrize->useSetWidth = true;
    gui.pbPrize->updateSecondSpeedRange = {0.3F, 2};
    gui.pbPrize->imgCurrentValueReal = BarLayer(track, "Reached", Theme::kProgress.WithAlpha(0.45F));
    gui.pbPrize->imgCurrentValueLerp = BarLayer(track, "Filling", Theme::kProgress);
    // After both layers are assigned, since it sets them to empty.
    gui.pbPrize->ForceFillBar(0);

    Image& box = Icon(button.Face(), "gift", At::Left(58, 2, {116, 116}));
    gui.boxAnim = box.Owner().Add<Engine::Animator>();
    // PrizeButtonGUI asks for this state by name. Both movements are over at 0.7; the last scale
    // key, at 1.6, keeps the box still for another 0.9 before the loop starts again.
    gui.boxAnim->states["open"] = {
        .tracks = {Track::Rotation(box.Transform(),
                                   {{0, 0}, {0.1F, 12}, {0.25F, -12}, {0.4F, 9}, {0.55F, -6}, {0.65F, 0}}),
                   Track::Scale(box.Transform(), {{0, 1}, {0.15F, 1.18F}, {0.5F, 1.18F}, {0.7F, 1}, {1.6F, 1}})},
        .loop = true};
    return gui;
}

void BuildBonusPrizePopup(SceneObject& root) {
    auto& popup = root.Add<BonusPrizePopup>();
    SceneObject& body = Ui::PopupBody(popup, {980, 1230}, {.title = "Bonus Prize", .ribbon = Theme::kReward});
    Ui::Text(body, "Hint", "Every sticker you place<br>brings the next gift closer.", At::TopRow(-175, 130, 60),
             Theme::kBodyText, Theme::kSoftInk);

    SceneObject& card = Ui::Card(body, "Track", At::TopRow(-590, 640, 36));
    popup.txtCurNumber = Ui::Badge(card, "Count", "", At::Top(-130, -90, {170, 92}), Theme::kInk);
    Ui::Text(card, "Unit", "stickers", At::Top(95, -90, {240, 80}), 52).alignment = Engine::Align::Left;
    popup.imgValueProgress = Ui::Bar(card, "Bar", At::Bottom(-30, 145, {770, 56}));
    SceneObject& bar = *popup.imgValueProgress->Owner().Parent();
    popup.imgProgress = bar.Get<Image>();
    // Counted once, while building, so the views match the track as it is saved at that moment.
    for (std::size_t i = 0; i < Saved<BonusPrizeSaveData>().MilestoneSaveDatas().size(); ++i) {
        popup.prizeMilestoneDisplayers.emplace_back(Milestone(bar));
    }

    popup.timer = root.Add<Zeltor::Base::Timer>();
    popup.timer->stopOnDisable = true;
    Ui::Icon(body, "clock", At::Bottom(-205, 250, {64, 64}));
    popup.txtTime = Ui::Text(body, "Time", "", At::Bottom(55, 248, {420, 64}), Theme::kBodyText, Theme::kSoftInk);
    popup.txtTime->alignment = Engine::Align::Left;
    popup.btnClaim = Ui::RewardButton(body, "Claim", At::Bottom(0, 120, {440, Theme::kTouchSize}), "video_ad");
}

}  // namespace Mosaiq

/*
 * Builds small compound widgets from the theme's basic ones: a panel's heading, a counter pill and
 * a tick on a disc.
 */
#include "game/home/common/widgets.h"

namespace Mosaiq::Ui {

using Engine::SceneObject;

void Heading(SceneObject& panel, std::string title, std::string hint) {
    Text(panel, "Title", std::move(title), At::TopRow(-40, 80, Theme::kMargin), Theme::kTitleText);
    Text(panel, "Hint", std::move(hint), At::TopRow(-108, 52, Theme::kMargin), 38, Theme::kSoftInk);
}

Engine::Label& Counter(SceneObject& parent, std::string name, At at, const std::string& icon) {
    SceneObject& pill = Pill(parent, std::move(name), at.OrSized({196, 72}), Theme::kCardEdge).Owner();
    // Inset by 4 on each side, so the outer pill shows around it as a rim.
    Pill(pill, "Face", At::Fill(4), Theme::kCard);
    if (!icon.empty()) Icon(pill, icon, At::Left(50, 0, {48, 48}));
    return Text(pill, "Label", "", At::Fill({.left = icon.empty() ? 0.0F : 56}), 42);
}

SceneObject& DoneMark(SceneObject& parent, At at) {
    SceneObject& disc = Icon(parent, "circle", at, Theme::kAction).Owner();
    disc.SetName("Done");
    // The inset follows the disc's height, so `at` needs a size of its own: 48 gives about 10.6 a
    // side and leaves the tick about 27.
    Icon(disc, "check", At::Fill(at.size.y * 0.22F));
    return disc;
}

}  // namespace Mosaiq::Ui

/*
 * Opens a banner that outlives scene changes and, in each late frame, pins it to the chosen edge
 * of the safe area, so it follows when the screen or that area changes.
 */
#include "standins/ads/banner_strip.h"

#include "engine/app/screen.h"
#include "services/ads/mobile_ads.h"
#include "standins/ads/ad_layout.h"

namespace StandIns {

using Engine::Vec2;

Engine::SceneObject& BannerStrip::Open(Services::BannerEdge edge) {
    auto& root = Engine::SceneObject::Create("AdBanner");
    root.KeepAcrossScenes();
    BuildBanner(root, edge);
    return root;
}

void BannerStrip::OnLateFrame() {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const Vec2 screen = Engine::Screen::Size();
    const float side = edge == Services::BannerEdge::Top ? 1 : 0;
    // On a screen 2000 high with a safe area from 100 to 1900, the top edge gives 0.95 and the
    // bottom edge 0.05.
    const float y = (safeArea.min.y + side * safeArea.size.y) / screen.y;

    Engine::RectTransform& rect = RectTransform();
    rect.SetAnchors({0, y}, {1, y});
    // The pivot is on the same edge as the anchors, so the strip extends into the safe area and
    // not out of it.
    rect.SetPivot({0.5F, side});
    rect.SetSizeDelta({0, Services::kBannerHeight});
}

}  // namespace StandIns

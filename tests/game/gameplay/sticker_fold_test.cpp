/*
 * Checks a sticker's fold animation by the geometry it leaves behind, not by pixels. The fixture
 * builds one fold inside a slot, and the tests start it again and again, so each start has to put
 * back what the last one moved. Places on the sticker's two sides and on the mask go through world
 * space and are compared with the markers in the fold's own space.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/fold/sticker_fold_animation.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using Engine::Vec2;
using Testing::Near;

class StickerFold : public Testing::EngineTest {
protected:
    StickerFold() {
        auto& screen = Engine::SceneObject::Create("Screen");
        Engine::AddScreenCanvas(screen);
        auto& slot = screen.AddChild("Slot");
        // The shift and the scale keep the fold's space apart from the world's, so a conversion
        // that forgets either gives a wrong place.
        slot.Transform().SetLocalPosition({130, -70});
        slot.Transform().SetLocalScale(1.5F);
        fold = Engine::Template("Fold", Mosaiq::BuildStickerFold).Instantiate<StickerFoldAnimation>(&slot.Transform());
        fold->Init();
    }

    /// Where a point of one side of the sticker is, in the fold's own space.
    Vec2 PlaceOf(const Engine::Image& side, Vec2 point) const {
        return fold->Transform().ToLocal(side.Transform().ToWorld(point));
    }

    // A point is kept when it lies above the mask's own x axis, wherever the mask has moved or
    // turned.
    bool IsKept(Vec2 point) const { return fold->mask->ToLocal(fold->Transform().ToWorld(point)).y > 0; }

    Engine::Sprite sticker = std::make_shared<Engine::SpriteData>(Engine::SpriteData{
        .texture =
            std::make_shared<Engine::Texture>(Engine::Bitmap{{1, 1}, {255, 255, 255, 255}}, Engine::TextureUse::AtSize),
        .size = {200, 100}});
    Engine::Ref<StickerFoldAnimation> fold;
};

TEST_F(StickerFold, PlacesItsMarkersByDirection) {
    struct Case {
        bool stick;
        FoldDirection direction;
        Vec2 start, move, end;
    };
    for (const Case& it : {Case{true, FoldDirection::Top, {0, 57.5F}, {0, -100}, {0, 52.5F}},
                           Case{false, FoldDirection::TopLeft, {-115, 57.5F}, {-105, 52.5F}, {200, -100}}}) {
        fold->Fold(sticker, it.stick, it.direction, {});
        EXPECT_THAT(fold->startPoint->AnchoredPosition(), Near(it.start, 0.1F));
        EXPECT_THAT(fold->movePoint->AnchoredPosition(), Near(it.move, 0.1F));
        EXPECT_THAT(fold->endPoint->AnchoredPosition(), Near(it.end, 0.1F));
    }
}

TEST_F(StickerFold, MirrorsTheLiftedPartAcrossTheFoldLineInEveryDirectionAndEndsFlat) {
    for (int direction = 0; direction < 8; ++direction) {
        SCOPED_TRACE(direction);
        int completions = 0;
        fold->Fold(sticker, true, static_cast<FoldDirection>(direction), {fold.Get(), [&] { ++completions; }});
        Wait(fold->moveSpeed / 2);

        const Vec2 start = fold->startPoint->AnchoredPosition();
        const Vec2 move = fold->movePoint->AnchoredPosition();
        const Vec2 normal = glm::normalize(move - start);
        for (const Vec2& point : {Vec2{100, 50}, {-100, 50}, {30, -50}}) {
            EXPECT_THAT(PlaceOf(*fold->imgFront, point), Near(point, 0.1F));
            // The fold line crosses the way from start to move at its middle, at a right angle.
            // With start (0, 57.5) and move (0, -100) it is y = -21.25: the point (30, -50) has
            // depth 28.75 and stays, while (100, 50) has depth -71.25 and its back lies at (100,
            // -92.5).
            const float depth = glm::dot(point - (start + move) * 0.5F, normal);
            EXPECT_THAT(PlaceOf(*fold->imgBack, point), Near(point - 2 * depth * normal, 0.1F));
            EXPECT_EQ(IsKept(point), depth > 0);
        }

        // Half the time has passed already, so this runs past the end, where a second completion
        // would show.
        Wait(fold->moveSpeed);
        EXPECT_EQ(completions, 1);
        for (const Vec2& corner : Engine::Rect{{-100, -50}, {200, 100}}.Corners()) EXPECT_TRUE(IsKept(corner));
    }
}

}  // namespace

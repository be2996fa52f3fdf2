/*
 * Checks how ChangedAreas compares two draw lists and names the parts of the picture to draw
 * again. The result has three outcomes: no value, which stands for drawing the whole picture, an
 * empty list when nothing changed, and a list of rectangles. Picture turns plain rectangles into a
 * draw list, so a test only states a before and an after and compares the areas.
 */
#include "engine/render/changed_areas.h"

#include <gmock/gmock.h>

namespace Engine::Internal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr Vec2i kPicture{100, 200};

/// A picture of upright rectangles, back to front, each in a texture of its own name.
DrawList Picture(const std::vector<Rect>& rects, Vec2i size = kPicture) {
    DrawList list{.size = size};
    for (const Rect& rect : rects) {
        // The vertex count is read before the corners go in, so it is the index of this shape's
        // first corner: the third rectangle starts at vertex 8.
        list.shapes.push_back({1, static_cast<std::uint32_t>(list.vertices.size()), 4});
        for (const Vec2& corner : rect.Corners()) list.vertices.push_back({corner, {0, 0}, {255, 255, 255, 255}, 0});
    }
    return list;
}

const Rect kBack{{0, 0}, {100, 200}};
const Rect kLeft{{10, 10}, {20, 20}};
const Rect kRight{{70, 150}, {20, 20}};
// Ten pixels right of kLeft, which ends at x 30, and so near enough to be joined with it; kRight
// is not.
const Rect kBottom{{40, 20}, {10, 10}};

TEST(ChangedAreas, HoldTheShapesThatCameWentOrMovedAndLittleElse) {
    struct Case {
        const char* what;
        std::vector<Rect> before;
        std::vector<Rect> after;
        std::vector<Rect> changed;
    };
    const Rect leftMoved{{12.25F, 10}, {20, 20}};
    const std::vector<Case> cases{
        {"a shape that moved leaves where it was and where it is, on whole pixels",
         {kBack, kLeft, kRight},
         {kBack, leftMoved, kRight},
         {Rect::Between({10, 10}, {33, 30})}},
        {"one that came", {kBack, kRight}, {kBack, kLeft, kRight}, {kLeft}},
        {"one that went", {kBack, kLeft, kRight}, {kBack, kRight}, {kLeft}},
        {"two far apart stay apart", {kBack, kLeft}, {kBack, kRight}, {kLeft, kRight}},
        {"one that only went behind another that it does not touch",
         {kBack, kLeft, kRight},
         {kBack, kRight, kLeft},
         {kLeft}},
        {"near ones are joined", {kBack}, {kBack, kLeft, kBottom}, {Rect::Between(kLeft.min, {50, 30})}},
        {"and so are ones that overlap",
         {kBack, kLeft},
         {kBack, Rect{{15, 15}, {20, 20}}},
         {Rect::Between({10, 10}, {35, 35})}},
        {"a shape that is cut to the picture", {kBack}, {kBack, Rect{{90, -10}, {20, 20}}}, {Rect{{90, 0}, {10, 10}}}},
        {"what lies outside the picture changes nothing", {kBack}, {kBack, Rect{{100, 0}, {5, 5}}}, {}},
    };
    for (const Case& c : cases) {
        // Optional fails when there is no value, so a case with an empty list still demands one:
        // nothing to draw, as opposed to everything.
        EXPECT_THAT(ChangedAreas(Picture(c.before), Picture(c.after)),
                    testing::Optional(UnorderedElementsAreArray(c.changed)))
            << c.what;
    }
}

TEST(ChangedAreas, AShapeInAnotherTextureOrColourHasChanged) {
    DrawList after = Picture({kBack, kLeft});
    after.shapes[1].texture = 2;
    EXPECT_THAT(ChangedAreas(Picture({kBack, kLeft}), after), testing::Optional(ElementsAre(kLeft)));
    after = Picture({kBack, kLeft});
    // kBack holds vertices 0 to 3, so this is one corner of kLeft; a single corner is enough to
    // change the whole shape.
    after.vertices[5].color[3] = 128;
    EXPECT_THAT(ChangedAreas(Picture({kBack, kLeft}), after), testing::Optional(ElementsAre(kLeft)));
}

TEST(ChangedAreas, ShapesThatOnlyKeptTheirCornersElsewhereChangeNothingThere) {
    // The same picture, whose corners are kept in another order.
    DrawList before = Picture({kBack, kLeft, kRight});
    DrawList after = Picture({kRight, kLeft, kBack});
    // Picture stored the corners of kRight first; reversing the shapes alone restores the drawing
    // order kBack, kLeft, kRight, now with first vertices 8, 4 and 0.
    std::ranges::reverse(after.shapes);
    after.shapes.push_back(Picture({kBottom}).shapes[0]);
    // The copied shape still points at vertex 0 of its own list. It is moved to 12, the end of
    // this list, before the corners are appended and the size grows.
    after.shapes.back().firstVertex = static_cast<std::uint32_t>(after.vertices.size());
    for (const Vertex& corner : Picture({kBottom}).vertices) after.vertices.push_back(corner);
    EXPECT_THAT(ChangedAreas(before, after), testing::Optional(ElementsAre(kBottom)));
}

TEST(ChangedAreas, ArePassedOverWhenTheWholePictureHadBetterBeDrawn) {
    DrawList before = Picture({kBack, kLeft});
    DrawList resized = before;
    resized.size = {100, 100};
    DrawList darker = before;
    darker.background = kWhite;
    std::vector<Rect> many;
    // The heights all differ, from 1 to just under 2, so no two rectangles are alike. Together
    // they cover very little, which leaves their number as the reason to give up.
    for (int i = 0; i < 300; ++i) many.push_back({{0, 0}, {1, 1 + static_cast<float>(i) / 300}});
    std::vector<Rect> moved = many;
    for (Rect& rect : moved) rect.min.x = 50;

    EXPECT_EQ(ChangedAreas(before, resized), std::nullopt);
    EXPECT_EQ(ChangedAreas(before, darker), std::nullopt);
    EXPECT_EQ(ChangedAreas(before, Picture({kBack, {{0, 0}, {80, 150}}})), std::nullopt) << "most of it";
    EXPECT_EQ(ChangedAreas(Picture(many), Picture(moved)), std::nullopt) << "too many shapes";
    EXPECT_THAT(ChangedAreas(Picture(many), Picture(many)), testing::Optional(IsEmpty()));
}

TEST(ChangedAreas, AreFewEvenWhenManyShapesChanged) {
    // Rows of dots that each move a pixel.
    constexpr Vec2i kLarge{1000, 2000};
    std::vector<Rect> dots;
    // Dot 7 stands in column 2 of row 1, at (400, 160). With gaps this wide, areas must be joined
    // across empty space to stay at eight or fewer.
    for (int i = 0; i < 60; ++i) dots.push_back({Vec2(i % 5, i / 5) * Vec2(200, 160), {2, 2}});
    std::vector<Rect> moved = dots;
    for (Rect& dot : moved) dot.min += Vec2(1, 0);
    const std::optional<std::vector<Rect>> changed = ChangedAreas(Picture(dots, kLarge), Picture(moved, kLarge));
    ASSERT_TRUE(changed);
    EXPECT_LE(changed->size(), 8U);
    for (const Rect& dot : moved) {
        EXPECT_TRUE(std::ranges::any_of(
            *changed, [&](const Rect& area) { return area.Contains(dot.min) && area.Contains(dot.Max()); }));
    }
}

}  // namespace
}  // namespace Engine::Internal

/*
 * Checks how a draw list becomes batches, and which texels of a texture count as opaque. The batch
 * tests build lists of shapes, sort them and read the shapes back from the vertex indices: what
 * overlaps must keep its order, few batches must do, and a shape may be left out only where an
 * opaque cover hides it in the changed area. That last step asks the opaque blocks of each
 * texture, which the final tests change patch by patch. Those blocks may call an opaque texel
 * unknown, but must not call a translucent one opaque, or something visible would vanish.
 */
#include "host/graphics/batcher.h"

#include <cmath>
#include <map>
#include <random>

#include <gmock/gmock.h>
#include <glm/mat2x2.hpp>

namespace Host {
namespace {

using Engine::Rect;
using Engine::Vec2;

struct Picture {
    Engine::DrawList list{.size = {540, 960}};
    std::vector<Rect> rects;

    // Each shape takes the next four vertices, so a vertex index divided by four is the number of
    // its shape, as long as no other shapes are mixed in. The same number finds its rectangle in
    // rects.
    void Add(Engine::TextureId texture, Vec2 centre, float side) {
        list.shapes.push_back({texture, static_cast<std::uint32_t>(list.vertices.size()), 4});
        for (const Vec2& corner : rects.emplace_back(Rect{centre - side / 2, {side, side}}).Corners()) {
            list.vertices.push_back({corner});
        }
    }
};

TEST(Batcher, WhatOverlapsKeepsItsOrder) {
    // A fixed seed gives the same picture in every run, so a failure can be repeated.
    std::mt19937 chance(1);
    std::uniform_real_distribution<float> place(0, 540);
    Picture picture;
    for (int i = 0; i < 400; ++i) picture.Add(chance() % 4, {place(chance), place(chance)}, place(chance) / 6);

    std::vector<std::size_t> drawn;
    for (const Batch& batch : SortIntoBatches(picture.list)) {
        // A square is two triangles, hence six indices, and the first of them is enough to tell
        // which shape it is: index 12 belongs to shape 3.
        for (std::size_t i = 0; i < batch.indices.size(); i += 6) {
            EXPECT_EQ(picture.list.shapes.at(drawn.emplace_back(batch.indices[i] / 4)).texture, batch.texture);
        }
    }
    ASSERT_EQ(drawn.size(), picture.rects.size());
    for (std::size_t above = 0; above < drawn.size(); ++above) {
        for (std::size_t below = 0; below < above; ++below) {
            // Shapes that don't touch may swap places, which is what lets a batch gather them.
            // Where two overlap, the one added later has to stay on top.
            if (picture.rects[drawn[above]].Overlaps(picture.rects[drawn[below]])) {
                ASSERT_LT(drawn[below], drawn[above]);
            }
        }
    }
}

TEST(Batcher, ACrowdedMapOfNumberedSlotsTakesFewCalls) {
    enum : Engine::TextureId { kBackground = 1, kStickers, kCircle, kGlyphs };
    std::mt19937 chance(1);
    std::uniform_real_distribution<float> fraction(0, 1);
    Picture picture;
    picture.Add(kBackground, {270, 480}, 960);
    for (int slot = 0; slot < 90; ++slot) {
        const Vec2 centre = Vec2{fraction(chance), fraction(chance)} * Vec2(picture.list.size);
        picture.Add(kStickers, centre, 70);
        picture.Add(kCircle, centre, 24);
        picture.Add(kGlyphs, centre, 16);
    }
    // Neighbours in this list never share a texture, so drawing it in the order given would take 1
    // + 3 * 90 = 271 calls.
    EXPECT_LE(SortIntoBatches(picture.list).size(), 20);
}

// White where opaque and nothing at all where clear, with all four channels alike, as
// premultiplied colours need. Without clearAt the whole bitmap is opaque.
Engine::Bitmap Opaque(Engine::Vec2i size, const std::function<bool(int x, int y)>& clearAt = {}) {
    Engine::Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t alpha = clearAt && clearAt(x, y) ? 0 : 255;
            bitmap.pixels.insert(bitmap.pixels.end(), {alpha, alpha, alpha, alpha});
        }
    }
    return bitmap;
}

TEST(Batcher, LeavesOutWhatAnOpaqueCoverHidesInTheArea) {
    enum : Engine::TextureId { kBelow = 1, kSolid, kHoled, kRimmed, kEdged, kLarge };
    const std::map<Engine::TextureId, OpaqueBlocks> opaque{
        {kSolid, OpaqueBlocks(Opaque({16, 16}))},
        {kHoled, OpaqueBlocks(Opaque({16, 16}, [](int x, int y) { return x == 9 && y == 6; }))},
        {kRimmed, OpaqueBlocks(Opaque({32, 32}, [](int x, int y) { return x == 0 || y == 0 || x == 31 || y == 31; }))},
        {kEdged, OpaqueBlocks(Opaque({32, 32}, [](int x, int) { return x < 4; }))},
        {kLarge, OpaqueBlocks(Opaque({64, 64}))},
    };
    // The area that changed, and below it a shape that reaches beyond it.
    const Rect area{{100, 100}, {20, 20}};
    const Rect below{{90, 90}, {60, 60}};
    const auto upright = [](const Rect& rect, Rect uv = {{0, 0}, {1, 1}}, std::uint8_t alpha = 255) {
        std::vector<Engine::Vertex> corners;
        const Engine::Quad at = uv.Corners();
        for (int i = 0; i < 4; ++i) corners.push_back({rect.Corners()[i], at[i], {alpha, alpha, alpha, alpha}});
        return corners;
    };
    // By about three degrees, large enough still to cover the area.
    std::vector<Engine::Vertex> turned = upright({{90, 90}, {40, 40}});
    const glm::mat2 turn(std::cos(0.05F), std::sin(0.05F), -std::sin(0.05F), std::cos(0.05F));
    // Turned about the centre of the area, the square still covers it all, so only the slant of
    // its sides can be the reason to refuse it.
    for (Engine::Vertex& corner : turned) corner.position = Vec2(110) + turn * (corner.position - Vec2(110));
    const Rect wide{{95, 95}, {30, 30}};
    std::vector<Engine::Vertex> quarter = upright(wide);
    std::ranges::rotate(quarter, quarter.begin() + 1);
    // The positions go back to their corners while the texture coordinates stay one corner further
    // on, so the outline is upright and only the picture on it is turned.
    for (std::size_t i = 0; i < quarter.size(); ++i) quarter[i].position = wide.Corners()[i];
    // A mask that cuts off the cover's bottom left corner, inside the area.
    std::vector<Engine::Vertex> cut = upright(wide);
    // The shape becomes a pentagon whose new side runs from (110, 95) to (95, 110). The area's
    // corner (100, 100) lies outside that side and stays uncovered.
    cut.insert(cut.begin() + 1, Engine::Vertex{{95, 110}, {0, 0.5F}, {255, 255, 255, 255}});
    cut[0].position = {110, 95};
    cut[0].uv = {0.5F, 0};

    struct Cover {
        const char* what;
        Engine::TextureId texture;
        std::vector<std::vector<Engine::Vertex>> shapes;
        bool hides;
        bool beneath = false;
    };
    // Several cases sit right at a limit. 64 texels over 32 units are exactly half size and may
    // hide, over 30 they are less than half and may not. At the transparent edge, 10 texels span
    // 20 units, so the first pixel centre falls on texel position 4.25 and filtering mixes in a
    // quarter of the clear texel 3. The pair side by side meets at x = 107, and the pair with a
    // gap leaves 107 to 107.5 open.
    const std::vector<Cover> covers{
        {"opaque and upright", kSolid, {upright(wide)}, true},
        {"exactly the area", kSolid, {upright(area)}, true},
        {"mirrored", kSolid, {upright(wide, {{1, 1}, {-1, -1}})}, true},
        {"two side by side", kSolid, {upright({{95, 95}, {12, 30}}), upright({{107, 95}, {18, 30}})}, true},
        {"the far side of a texture with a hole", kHoled, {upright(wide, {{0, 0}, {0.25F, 1}})}, true},
        {"drawn from inside a transparent rim", kRimmed, {upright(wide, {{0.25F, 0.25F}, {0.5F, 0.5F}})}, true},
        {"shrunk to half", kLarge, {upright({{95, 95}, {32, 32}})}, true},
        {"translucent", kSolid, {upright(wide, {{0, 0}, {1, 1}}, 254)}, false},
        {"turned a little", kSolid, {turned}, false},
        {"its texture turned a quarter", kSolid, {quarter}, false},
        {"masked across a corner", kSolid, {cut}, false},
        {"over a hole in its texture", kHoled, {upright(wide)}, false},
        {"with a transparent rim at the area's edge", kRimmed, {upright(area)}, false},
        {"beside a transparent edge, which filtering blends in",
         kEdged,
         {upright(area, {{4.0F / 32, 0.25F}, {10.0F / 32, 0.5F}})},
         false},
        {"missing a corner of the area", kSolid, {upright({{101, 95}, {30, 30}})}, false},
        {"a hair past the centres at the area's rim, which a rasteriser's grid may leave out",
         kSolid,
         {upright(Rect::Between({100, 100}, {119.5F + 1.0F / 1024, 119.5F + 1.0F / 1024}))},
         false},
        {"two with a gap between", kSolid, {upright({{95, 95}, {12, 30}}), upright({{107.5F, 95}, {18, 30}})}, false},
        {"shrunk to less than half, from a smaller copy", kLarge, {upright({{95, 95}, {30, 30}})}, false},
        {"of a texture that is not known", kBelow, {upright(wide)}, false},
        {"drawn before it", kSolid, {upright(wide)}, false, true},
    };
    for (const Cover& cover : covers) {
        Picture picture;
        if (!cover.beneath) picture.Add(kBelow, below.Centre(), below.size.x);
        for (const std::vector<Engine::Vertex>& shape : cover.shapes) {
            picture.list.shapes.push_back({cover.texture, static_cast<std::uint32_t>(picture.list.vertices.size()),
                                           static_cast<std::uint32_t>(shape.size())});
            picture.list.vertices.insert(picture.list.vertices.end(), shape.begin(), shape.end());
        }
        if (cover.beneath) picture.Add(kBelow, below.Centre(), below.size.x);
        const auto drawsBelow = [](const std::vector<Batch>& batches) {
            // Index 0 is a corner of whichever shape went into the list first, so finding it in a
            // batch means that the bottom shape is drawn.
            return std::ranges::any_of(batches,
                                       [](const Batch& batch) { return std::ranges::count(batch.indices, 0); });
        };
        EXPECT_EQ(drawsBelow(SortIntoBatches(picture.list, area, &opaque)), !cover.hides) << cover.what;
        // Leaving out needs both the area and the knowledge of the textures. With either missing,
        // even a perfect cover must hide nothing.
        EXPECT_TRUE(drawsBelow(SortIntoBatches(picture.list, area))) << cover.what << ", without the textures";
        EXPECT_TRUE(drawsBelow(SortIntoBatches(picture.list, {}, &opaque))) << cover.what << ", without an area";
    }
}

TEST(Batcher, AnUpdateTurnsOnlyTheBlocksItHoldsWholeOpaque) {
    OpaqueBlocks blocks(Opaque({16, 12}));
    const auto opaqueAt = [&](int x, int y) { return blocks.Opaque({x, y}, {x, y}); };
    // The clear texel lands at (5, 1) and spoils its whole block, columns 4 to 7 and rows 0 to 3,
    // so (4, 3) counts as not opaque too. The block beside it, from column 8, is untouched.
    blocks.Update({4, 0}, Opaque({4, 4}, [](int x, int y) { return x == 1 && y == 1; }));
    EXPECT_FALSE(opaqueAt(4, 3)) << "a translucent texel";
    EXPECT_TRUE(opaqueAt(8, 3));
    EXPECT_FALSE(blocks.Opaque({0, 0}, {15, 11}));

    // Opaque patches: one that holds a block whole and the next only in part, up to the texture's edge, and one that
    // holds none whole.
    blocks.Update({4, 0}, Opaque({6, 40}));
    // Rows 6 to 9 touch two blocks and fill neither, so both lose their standing although every
    // texel is in fact opaque.
    blocks.Update({0, 6}, Opaque({4, 4}));
    EXPECT_TRUE(opaqueAt(5, 1));
    EXPECT_TRUE(opaqueAt(5, 11)) << "the last row of blocks ends with the texture";
    EXPECT_FALSE(opaqueAt(8, 1)) << "what the patch left of the block is not known";
    EXPECT_FALSE(opaqueAt(0, 9));
    EXPECT_TRUE(opaqueAt(0, 0)) << "a block that no patch touches";
}

TEST(Batcher, UpdatesAtOddPlacesAndSizesNeverTakeATranslucentTexelForOpaque) {
    // Neither side is a multiple of four, so the last column and the last row of blocks are one
    // texel thick.
    constexpr Engine::Vec2i kSize{37, 29};
    OpaqueBlocks blocks(Opaque(kSize));
    // The true alpha of each texel, kept beside the blocks to compare them with.
    std::vector<std::uint8_t> alphaAt(std::size_t(kSize.x) * kSize.y, 255);
    std::mt19937 chance(3);
    const auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(chance); };
    for (int update = 0; update < 300; ++update) {
        const Engine::Vec2i topLeft{upTo(kSize.x - 1), upTo(kSize.y - 1)};
        // Up to the texture's edge and beyond it, each sized to the byte so that reading past it is caught.
        const Engine::Vec2i size{1 + upTo(12), 1 + upTo(12)};
        Engine::Bitmap patch{size, std::vector<std::uint8_t>(4 * std::size_t(size.x) * size.y)};
        for (int i = 0; i < size.x * size.y; ++i) {
            const std::uint8_t alpha = upTo(40) == 0 ? 128 : 255;
            std::fill_n(&patch.pixels[4 * i], 4, alpha);
            const Engine::Vec2i at = topLeft + Engine::Vec2i{i % size.x, i / size.x};
            if (at.x < kSize.x && at.y < kSize.y) alphaAt[std::size_t(at.y) * kSize.x + at.x] = alpha;
        }
        blocks.Update(topLeft, patch);
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                // Only a claim of opacity is checked, since a block may be unknown though all its
                // texels are opaque.
                if (blocks.Opaque({x, y}, {x, y})) {
                    ASSERT_EQ(alphaAt[std::size_t(y) * kSize.x + x], 255) << x << ", " << y << " after " << update;
                }
            }
        }
    }
    // Blocks that never claimed anything would pass the loop above, so a whole opaque patch has to
    // bring every one of them back.
    blocks.Update({0, 0}, Opaque(kSize));
    EXPECT_TRUE(blocks.Opaque({0, 0}, kSize - 1)) << "a patch over all of it";
}

}  // namespace
}  // namespace Host

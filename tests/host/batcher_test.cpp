#include "host/graphics/batcher.h"

#include <random>

#include <gmock/gmock.h>

namespace Host {
namespace {

using Engine::Rect;
using Engine::Vec2;

struct Picture {
    Engine::DrawList list{.size = {540, 960}};
    std::vector<Rect> rects;

    void Add(Engine::TextureId texture, Vec2 centre, float side) {
        list.shapes.push_back({texture, static_cast<std::uint32_t>(list.vertices.size()), 4});
        for (const Vec2& corner : rects.emplace_back(Rect{centre - side / 2, {side, side}}).Corners()) {
            list.vertices.push_back({corner});
        }
    }
};

TEST(Batcher, WhatOverlapsKeepsItsOrder) {
    std::mt19937 chance(1);
    std::uniform_real_distribution<float> place(0, 540);
    Picture picture;
    for (int i = 0; i < 400; ++i) picture.Add(chance() % 4, {place(chance), place(chance)}, place(chance) / 6);

    std::vector<std::size_t> drawn;
    for (const Batch& batch : SortIntoBatches(picture.list)) {
        for (std::size_t i = 0; i < batch.indices.size(); i += 6) {
            EXPECT_EQ(picture.list.shapes.at(drawn.emplace_back(batch.indices[i] / 4)).texture, batch.texture);
        }
    }
    ASSERT_EQ(drawn.size(), picture.rects.size());
    for (std::size_t above = 0; above < drawn.size(); ++above) {
        for (std::size_t below = 0; below < above; ++below) {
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
    EXPECT_LE(SortIntoBatches(picture.list).size(), 20);
}

}  // namespace
}  // namespace Host

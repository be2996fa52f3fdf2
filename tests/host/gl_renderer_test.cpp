#include "host/graphics/gl_renderer.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/render/changed_areas.h"
#include "support/moving_picture.h"

namespace Host {
namespace {

using namespace Engine;
using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

Bitmap Paint(Vec2i size, const std::function<Pixel(int x, int y)>& colorAt) {
    Bitmap bitmap{size};
    for (int i = 0; i < size.x * size.y; ++i)
        std::ranges::copy(colorAt(i % size.x, i / size.x), back_inserter(bitmap.pixels));
    return bitmap;
}

/// From the top left.
void ExpectPixel(const Bitmap& bitmap, int x, int y, Pixel expected) {
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_NEAR(bitmap.pixels.at(4 * (y * bitmap.size.x + x) + channel), expected[channel], 3) << x << ", " << y;
    }
}

class GlRendererTest : public testing::Test {
protected:
    void Add(TextureId texture, Rect rect, Pixel color = kWhitePixel, float grey = 0) {
        list.shapes.push_back({texture, static_cast<std::uint32_t>(list.vertices.size()), 4});
        const Quad uv = Rect{{0, 1}, {1, -1}}.Corners();
        for (int corner = 0; corner < 4; ++corner)
            list.vertices.push_back({rect.Corners()[corner], uv[corner], color, grey});
    }

    GlRenderer renderer{std::make_shared<GlWindow>(GlWindow::Kind::Offscreen, Vec2i{1, 1})};
    DrawList list{.size = {32, 32}, .background = kWhite};
};

TEST_F(GlRendererTest, DrawsUprightBlendedAndGreyedInTheMiddleOfTheWindowBesideItsMargins) {
    const TextureId flag =
        renderer.CreateTexture(Paint({8, 8}, [](int, int) { return kRedPixel; }), TextureUse::AtSize);
    renderer.UpdateTexture(flag, {0, 4}, Paint({8, 4}, [](int, int) { return kBluePixel; }));
    Add(flag, {{0, 24}, {8, 8}});
    Add(flag, {{8, 24}, {8, 8}}, kWhitePixel, 1);
    Add(kNoTexture, {{-8, 0}, {16, 8}}, {0, 0, 128, 128});
    list.margins = kBlack;

    const Bitmap shot = renderer.CaptureWindow(list, {52, 32});
    ExpectPixel(shot, 11, 1, kRedPixel);
    ExpectPixel(shot, 11, 6, kBluePixel);
    ExpectPixel(shot, 20, 1, {76, 76, 76, 255});
    ExpectPixel(shot, 10, 30, {127, 127, 255, 255});
    ExpectPixel(shot, 9, 30, kBlackPixel);
    ExpectPixel(shot, 51, 0, kBlackPixel);
    EXPECT_THROW(renderer.Capture({.size = {0, 0}}), std::runtime_error);
}

TEST_F(GlRendererTest, HalfSizeStaysSharpAndFarSmallerTurnsSmooth) {
    // Off the pixel grid, a smaller mipmap would smear this edge over two pixels.
    const auto edge = [](int x, int) { return x < 33 ? kBlackPixel : kWhitePixel; };
    Add(renderer.CreateTexture(Paint({64, 16}, edge), TextureUse::Zoomed), {{0.5F, 24}, {32, 8}});
    const auto stripes = [](int x, int) { return x % 2 ? kBlackPixel : kWhitePixel; };
    Add(renderer.CreateTexture(Paint({256, 64}, stripes), TextureUse::Zoomed), {{0, 0}, {29, 8}});

    const Bitmap shot = renderer.Capture(list);
    ExpectPixel(shot, 16, 4, kBlackPixel);
    ExpectPixel(shot, 17, 4, kWhitePixel);
    for (int x = 0; x < 29; ++x) ExpectPixel(shot, x, 28, {128, 128, 128, 255});
}

TEST_F(GlRendererTest, CoverageInOneChannelDrawsAsInFour) {
    const auto coverage = [](int seed) {
        return [seed](int x, int y) {
            const auto alike = static_cast<std::uint8_t>((37 * x + 91 * y + seed) % 256);
            return Pixel{alike, alike, alike, alike};
        };
    };
    // Rows whose width is no multiple of four, at places that are none either, are sheared when read as if they were.
    struct Patch {
        Vec2i topLeft, size;
    };
    const std::array patches{Patch{{1, 2}, {3, 5}}, Patch{{6, 7}, {5, 3}}, Patch{{12, 0}, {1, 1}},
                             Patch{{0, 9}, {13, 2}}};
    list.size = {64, 64};
    list.background = kBlack;
    const auto draw = [&](TextureUse use) {
        const TextureId texture = renderer.CreateTexture(Paint({13, 11}, coverage(0)), use);
        for (int i = 0; i < std::ssize(patches); ++i) {
            renderer.UpdateTexture(texture, patches[i].topLeft, Paint(patches[i].size, coverage(50 * (i + 1))));
        }
        list.shapes.clear();
        list.vertices.clear();
        Add(texture, {{1, 1}, {13, 11}});
        Add(texture, {{15.3F, 2.6F}, {30.1F, 24.7F}}, {230, 120, 40, 255});
        Add(texture, {{2.2F, 40.5F}, {8.3F, 7.1F}}, {180, 90, 30, 200});
        return renderer.Capture(list);
    };

    const Bitmap four = draw(TextureUse::AtSize);
    EXPECT_EQ(draw(TextureUse::Coverage).pixels, four.pixels);
    // Drawn at its size, each patch's first texel shows where it belongs.
    for (int i = 0; i < std::ssize(patches); ++i) {
        const auto alike = static_cast<std::uint8_t>(50 * (i + 1));
        ExpectPixel(four, 1 + patches[i].topLeft.x, 52 + patches[i].topLeft.y, {alike, alike, alike, 255});
    }
}

/// What the window shows: an off-screen one keeps a single picture, which a swap leaves as it is.
Bitmap ReadWindow(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Host::ReadFramebuffer(size);
}

TEST_F(GlRendererTest, MipmapsServeTheFirstPictureThatShrinksATextureMuch) {
    // Each quarter is a quarter red, so that a mipmap is far bluer than the middle of the full size.
    const auto middle = [](int x, int y) { return x % 3 && y % 3 ? kRedPixel : kBluePixel; };
    constexpr Pixel kMipmapPixel{64, 0, 191, 255};
    const TextureId captured = renderer.CreateTexture(Paint({4, 4}, middle), TextureUse::Zoomed);
    Add(captured, {{0, 0}, {1, 1}});
    ExpectPixel(renderer.Capture(list), 0, 31, kMipmapPixel);

    GlRenderer presenting{std::make_shared<GlWindow>(GlWindow::Kind::Offscreen, list.size)};
    const TextureId shown = presenting.CreateTexture(Paint({4, 4}, middle), TextureUse::Zoomed);
    list.shapes.front().texture = shown;
    Add(shown, {{8, 8}, {4, 4}});
    presenting.Present(list, list.size, {});
    const Bitmap window = ReadWindow(list.size);
    ExpectPixel(window, 0, 31, kMipmapPixel);
    ExpectPixel(window, 9, 22, kRedPixel);
}

TEST(GlRendererInPart, ShowsWhatAWholeRepaintWouldFrameByFrame) {
    constexpr Vec2i kWindow{40, 36};
    for (const GlRenderer::InPart inPart : {GlRenderer::InPart::AsTheWindowAllows, GlRenderer::InPart::OverACopy}) {
        const auto window = std::make_shared<GlWindow>(GlWindow::Kind::Offscreen, kWindow);
        EXPECT_TRUE(window->ShowsParts()) << "an off-screen window has a single picture";
        GlRenderer renderer{window, inPart};
        // The window's pixels may differ a little from those of a picture captured off screen.
        std::vector<Bitmap> whole;
        Testing::PresentMovingPicture(renderer, kWindow, false,
                                      [&](int, const DrawList&) { whole.push_back(ReadWindow(kWindow)); });
        std::size_t shown = 0;
        const int partial = Testing::PresentMovingPicture(renderer, kWindow, true, [&](int frame, const DrawList&) {
            ASSERT_LT(shown, whole.size());
            EXPECT_EQ(Testing::PixelsApart(ReadWindow(kWindow).pixels, whole[shown++].pixels, kWindow.x), "")
                << "frame " << frame;
        });
        EXPECT_GE(partial, 7);
    }
}

TEST(GlRendererInPart, ACoverLeavesOutOnlyWhatItSurelyPaints) {
    constexpr Vec2i kSize{16, 16};
    const Rect all{{0, 0}, Vec2(kSize)};
    const auto add = [](DrawList& list, Rect rect, Pixel color) {
        list.shapes.push_back({kNoTexture, static_cast<std::uint32_t>(list.vertices.size()), 4});
        for (const Vec2& corner : rect.Corners()) list.vertices.push_back({corner, {}, color});
    };
    DrawList red{.size = kSize};
    add(red, all, kRedPixel);

    for (const GlRenderer::InPart inPart : {GlRenderer::InPart::AsTheWindowAllows, GlRenderer::InPart::OverACopy}) {
        GlRenderer renderer{std::make_shared<GlWindow>(GlWindow::Kind::Offscreen, kSize), inPart};
        // An opaque card appears over the red, its edges a fraction of a pixel beyond the centres of the pixels at its
        // rim: a rasteriser snaps corners to its grid before it takes the centres inside.
        for (const float beyond : {1.0F / 2048, 1.0F / 1024, 1.0F / 512, 1.0F / 300, 1.0F / 64}) {
            DrawList card = red;
            add(card, Rect::Between(Vec2(3.5F - beyond), Vec2(11.5F + beyond)), kBluePixel);
            renderer.Present(card, kSize, {});
            const Bitmap whole = ReadWindow(kSize);
            // The first picture drawn in part is drawn whole, and from then on kept to be drawn over.
            renderer.Present(red, kSize, {});
            renderer.Present(red, kSize, {&all, 1});
            renderer.Present(card, kSize, Internal::ChangedAreas(red, card).value());
            EXPECT_EQ(Testing::PixelsApart(ReadWindow(kSize).pixels, whole.pixels, kSize.x), "")
                << "edges " << beyond << " beyond the centres";
        }
    }
}

}  // namespace
}  // namespace Host

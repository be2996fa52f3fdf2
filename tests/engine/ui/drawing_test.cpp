/*
 * Checks the draw lists that reach a fake renderer: canvas sizes, image fitting, masks, colours,
 * order, changed areas, side margins, letter atlas and off-screen shots. Draw runs one frame and
 * hands back the list presented last; BoundsOf and PaintedArea then reduce its vertices to a
 * rectangle or a number. Screen heights run upwards while texture coordinates run down from the
 * top, which explains the paired values in the expectations.
 */
#include <cmath>
#include <stdexcept>

#include "engine/core/utf8.h"
#include "engine/render/draw_order.h"
#include "engine/render/visible_copy.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_test.h"

namespace Engine {
namespace {

using Testing::Near;

// Finds the smallest upright rectangle around one shape, in positions or texture coordinates as
// the member pointer chooses. The shape needs at least one vertex, since the first one seeds the
// result.
Rect BoundsOf(const DrawList& list, Vec2 Vertex::*field, std::size_t shape) {
    const auto vertices =
        std::span(list.vertices).subspan(list.shapes.at(shape).firstVertex, list.shapes[shape].vertexCount);
    Vec2 min = vertices.front().*field;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.*field);
        max = glm::max(max, vertex.*field);
    }
    return Rect::Between(min, max);
}

// Splits each shape into triangles that share its first corner and adds up their areas, so shapes
// must be convex. Overlapping shapes count twice. A square of side 10 gives two cross products of
// 100, and half their sum is 100.
float PaintedArea(const DrawList& list) {
    float doubled = 0;
    for (const Shape& shape : list.shapes) {
        const auto at = [&](std::uint32_t i) { return list.vertices[shape.firstVertex + i].position; };
        for (std::uint32_t i = 2; i < shape.vertexCount; ++i) {
            const Vec2 a = at(i - 1) - at(0);
            const Vec2 b = at(i) - at(0);
            // The absolute value keeps mirrored shapes, whose corners run the other way round,
            // from counting as negative.
            doubled += std::abs(a.x * b.y - a.y * b.x);
        }
    }
    return doubled / 2;
}

Sprite MakeSprite(Vec2 size, Edges border = {}) {
    return std::make_shared<SpriteData>(SpriteData{.size = size, .border = border});
}

class Drawing : public Testing::UiTest {
protected:
    // The reference is to the renderer's own list, so a later frame that is presented changes what
    // it shows.
    const DrawList& Draw() {
        Step();
        return fake.renderer->presented;
    }
};

TEST_F(Drawing, ScalerSizesTheCanvasFromItsCreationOn) {
    using Mode = CanvasScaler::Mode;
    struct Case {
        Vec2i window;
        Mode mode;
        float match;
        Vec2 expected;
    };
    // Expand takes the smaller of the two ratios to 1080 by 1920, so neither side gets shorter
    // than that. Matching by 0.5 blends them by their geometric mean: ratios 0.25 and 1 give 0.5,
    // hence 270 / 0.5 = 540 wide.
    for (const Case& c : {Case{{540, 960}, Mode::Expand, 0, {1080, 1920}},
                          {{540, 1260}, Mode::Expand, 0, {1080, 2520}},
                          {{720, 960}, Mode::Expand, 0, {1440, 1920}},
                          {{720, 960}, Mode::MatchWidthOrHeight, 0, {1080, 1440}},
                          {{540, 1280}, Mode::MatchWidthOrHeight, 1, {810, 1920}},
                          {{270, 1920}, Mode::MatchWidthOrHeight, 0.5F, {540, 3840}}}) {
        app->Resize(c.window);
        // The mode is set inside the template, and the size is checked with no frame in between,
        // so the scaler has to act as the object is created.
        const SceneObject& root = Template("Root", [&](SceneObject& object) {
                                      object.Add<Canvas>();
                                      auto& scaler = object.Add<CanvasScaler>();
                                      scaler.mode = c.mode;
                                      scaler.matchWidthOrHeight = c.match;
                                  }).Instantiate();
        EXPECT_THAT(root.RectTransform().Size(), Near(c.expected));
        EXPECT_THAT(OnScreen(root), IsRect(0, 0, c.window.x, c.window.y));
    }
    Step();
    EXPECT_THAT(OnScreen(screen), IsRect(0, 0, 270, 1920)) << "an older canvas follows the window";
}

TEST_F(Drawing, ImagesFitAndFill) {
    using Fit = Image::Fit;
    using From = Image::FillFrom;
    struct Case {
        Fit fit;
        float fill;
        From from;
        Rect rect;
        Rect uv;
    };
    auto& image = Box(screen, {{0, 0}, {200, 100}}).Add<Image>(MakeSprite({50, 50}));
    // Cover scales the square sprite to 200 by 200 and shows the middle 100, hence texture rows
    // 0.25 to 0.75. A fill of a quarter cuts the texture along with the rectangle instead of
    // squeezing it.
    for (const Case& c : {Case{Fit::Stretch, 1, From::Left, {{0, 0}, {200, 100}}, {{0, 0}, {1, 1}}},
                          {Fit::PreserveAspect, 1, From::Left, {{50, 0}, {100, 100}}, {{0, 0}, {1, 1}}},
                          {Fit::Cover, 1, From::Left, {{0, 0}, {200, 100}}, {{0, 0.25F}, {1, 0.5F}}},
                          {Fit::Stretch, 0.25F, From::Left, {{0, 0}, {50, 100}}, {{0, 0}, {0.25F, 1}}},
                          {Fit::Stretch, 0.25F, From::Right, {{150, 0}, {50, 100}}, {{0.75F, 0}, {0.25F, 1}}},
                          {Fit::Stretch, 0.25F, From::Top, {{0, 75}, {200, 25}}, {{0, 0}, {1, 0.25F}}},
                          {Fit::Stretch, 0.25F, From::Bottom, {{0, 0}, {200, 25}}, {{0, 0.75F}, {1, 0.25F}}}}) {
        image.fit = c.fit;
        image.fillAmount = c.fill;
        image.fillFrom = c.from;
        const DrawList& list = Draw();
        EXPECT_THAT(BoundsOf(list, &Vertex::position, 0),
                    IsRect(c.rect.min.x, c.rect.min.y, c.rect.size.x, c.rect.size.y));
        EXPECT_THAT(BoundsOf(list, &Vertex::uv, 0), IsRect(c.uv.min.x, c.uv.min.y, c.uv.size.x, c.uv.size.y));
    }
    image.fillAmount = 0;
    EXPECT_THAT(Draw().shapes, testing::IsEmpty());

    image.overrideSprite = MakeSprite({30, 40});
    image.RectTransform().Stretch();
    // The override's 30 by 40 decides the size, centred on the 540 by 960 screen: 270 - 15 = 255
    // and 480 - 20 = 460.
    image.SetNativeSize();
    EXPECT_THAT(OnScreen(image.Owner()), IsRect(255, 460, 30, 40));
}

TEST_F(Drawing, SlicedBordersKeepTheirShapeWhenRoomRunsOut) {
    auto& image =
        Box(screen, {{0, 0}, {200, 100}}).Add<Image>(MakeSprite({50, 50}, Edges::All(20)), Image::Fit::Sliced);
    image.borderScale = 1.5F;
    // The first piece is the upper left corner: a border of 20 at scale 1.5 takes 30 pixels, but
    // still 20 / 50 = 0.4 of the texture.
    EXPECT_THAT(BoundsOf(Draw(), &Vertex::position, 0), IsRect(0, 70, 30, 30));
    EXPECT_THAT(BoundsOf(Draw(), &Vertex::uv, 0), IsRect(0, 0, 0.4F, 0.4F));
    image.borderScale = 10;
    // Two borders of 200 would need 400 each way. The height of 100 allows a quarter of that, and
    // the same factor on both axes keeps the corners square at 50.
    EXPECT_THAT(BoundsOf(Draw(), &Vertex::position, 0), IsRect(0, 50, 50, 50));
    image.fillAmount = 0.6F;
    EXPECT_NEAR(PaintedArea(Draw()), 120 * 100, 1);
}

TEST_F(Drawing, MasksCutHoweverTheyAreTurnedAndNested) {
    SceneObject& outer = Box(screen, {{100, 100}, {100, 100}});
    outer.Add<Mask>();
    SceneObject& inner = Box(outer, {{0, 0}, {100, 100}});
    inner.Add<Mask>();
    SceneObject& picture = Panel(inner, {{-100, -100}, {300, 300}});
    EXPECT_THAT(BoundsOf(Draw(), &Vertex::uv, 0), IsRect(1 / 3.0F, 1 / 3.0F, 1 / 3.0F, 1 / 3.0F));

    inner.Transform().SetLocalRotation(45);
    // Two squares of side 100 with a common centre, one turned by 45 degrees, overlap in a regular
    // octagon.
    const float octagon = 2 * (std::sqrt(2.0F) - 1) * 100 * 100;
    EXPECT_NEAR(PaintedArea(Draw()), octagon, 1);
    // Mirroring reverses the order of the mask's corners, which must not turn its inside out.
    inner.Transform().SetLocalScale({-1, 1});
    EXPECT_NEAR(PaintedArea(Draw()), octagon, 1);
    EXPECT_EQ(EventSystem::Current().HitAt({150, 195}), &picture);
    // 45 left of the centre and 45 below adds up to 90, beyond the 70.7 that the turned square
    // reaches.
    EXPECT_EQ(EventSystem::Current().HitAt({105, 105}), nullptr) << "outside the turned mask";
    EXPECT_EQ(EventSystem::Current().HitAt({150, 210}), nullptr) << "outside the outer mask";

    Panel(screen, {{300, 300}, {10, 10}});
    Panel(screen, {{600, 300}, {10, 10}});
    EXPECT_NEAR(PaintedArea(Draw()), octagon + 100, 1)
        << "a later sibling is not cut, and what is off screen is dropped";
}

TEST_F(Drawing, ColoursArePremultipliedFadedAndDrained) {
    SceneObject& group = Box(screen, {{0, 0}, {100, 100}});
    group.Add<CanvasGroup>().alpha = 0.5F;
    auto& image = Box(group, {{0, 0}, {100, 100}}).Add<Image>(Color{1, 0, 0, 0.8F});
    // Alpha is 0.8 * 0.5 = 0.4, or 102 of 255, and the red is multiplied by it.
    EXPECT_THAT(Draw().vertices.at(0).color, testing::ElementsAre(102, 0, 0, 102));
    image.material = LoadMaterial("Materials/UIFastGreyMask").value();
    // Draining spreads the weakened red evenly over the channels and leaves the alpha alone.
    EXPECT_THAT(Draw().vertices.at(0).color, testing::ElementsAre(30, 30, 30, 102));
    EXPECT_EQ(Draw().vertices.at(0).grey, 1);
    EXPECT_FALSE(LoadMaterial("Materials/Velvet"));
}

TEST_F(Drawing, SortingOrdersComeBeforeTheHierarchy) {
    const auto lift = [](SceneObject& object, int order) -> Canvas& {
        auto& canvas = object.Add<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
        return canvas;
    };
    SceneObject& lifted = screen.AddChild("Lifted");
    lifted.AddChild("Inside");
    Canvas& canvas = lift(lifted, 15);
    screen.AddChild("Plain");
    screen.AddChild("Hidden").SetActive(false);
    lift(screen.AddChild("Sunk"), -1);
    AddScreenCanvas(SceneObject::Create("Overlay"), 10);

    const auto names = [] {
        std::string all;
        for (const SceneObject* object : ObjectsInDrawOrder()) all += object->Name() + ' ';
        return all;
    };
    EXPECT_EQ(names(), "Sunk Screen Plain Overlay Lifted Inside ");
    // Without its canvas the object falls back to its place among its siblings, before Plain.
    canvas.DestroyComponent();
    EXPECT_EQ(names(), "Sunk Screen Lifted Inside Plain Overlay ");
}

TEST_F(Drawing, AFrameLikeTheLastIsNotPresentedButRestsAndOneThatDiffersSaysWhere) {
    auto& label = Box(screen, {{0, 0}, {200, 100}}).Add<Label>("12", 20, kBlack);
    Step(5);
    // Five frames show one picture: only the first is presented, the other four rest.
    EXPECT_EQ(fake.renderer->presents, 1);
    EXPECT_EQ(fake.renderer->rests, 4);
    EXPECT_THAT(fake.renderer->changed, testing::IsEmpty()) << "the first picture is all new";
    label.text = "13";
    Step(5);
    EXPECT_EQ(fake.renderer->presents, 2);
    EXPECT_EQ(fake.renderer->rests, 8);
    ASSERT_EQ(fake.renderer->changed.size(), 1U);
    const Rect digit = fake.renderer->changed[0];
    const DrawList& list = fake.renderer->presented;
    ASSERT_EQ(list.shapes.size(), 2U);
    const Rect first = BoundsOf(list, &Vertex::position, 0);
    const Rect second = BoundsOf(list, &Vertex::position, 1);
    EXPECT_GT(digit.min.x, first.Centre().x) << "only the second digit changed";
    EXPECT_TRUE(digit.Contains(second.min) && digit.Contains(second.Max()));
    app->Redraw();
    Step(5);
    EXPECT_EQ(fake.renderer->presents, 3);
    EXPECT_THAT(fake.renderer->changed, testing::IsEmpty()) << "a redraw that was asked for is whole";
}

TEST_F(Drawing, AWiderWindowGivesItsSidesToWhatCoversTheWholeScreen) {
    app->Resize({1280, 720});
    Step();
    const auto hit = [](Vec2 window) { return EventSystem::Current().HitAt(Screen::FromWindow(window)); };
    const Vec2 left{100, 360};
    const Vec2 right{1279, 360};
    SceneObject& edge = Panel(screen, {{0, 300}, {100, 100}}, "Edge");
    // The 540 wide screen stands in the middle of the window with (1280 - 540) / 2 = 370 pixels at
    // each side, so 371 is just inside.
    EXPECT_EQ(hit({371, 360}), &edge);
    EXPECT_EQ(hit(left), nullptr) << "what stands at the edge stays in the screen";
    EXPECT_EQ(Draw().margins, kBlack);

    SceneObject& shelter = Box(screen, {{0, 0}, {540, 720}}, "Shelter");
    Image& shade = *Panel(shelter, {{0, 0}, {540, 720}}, "Shade").Get<Image>();
    shade.color = {1, 1, 1, 0.5F};
    EXPECT_EQ(Draw().margins, (Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_EQ(hit(left), &shade.Owner());
    EXPECT_EQ(hit(right), &shade.Owner());
    EXPECT_EQ(hit({-1, 360}), nullptr) << "outside the window";

    shade.sprite = std::make_shared<SpriteData>(
        SpriteData{.texture = std::make_shared<Texture>(Bitmap{{1, 1}, {255, 255, 255, 255}}, TextureUse::AtSize),
                   .size = {1, 1}});
    EXPECT_EQ(Draw().margins, kBlack) << "a picture is not stretched over the sides";
    // The picture stays out of the sides, but touches there still reach it.
    EXPECT_EQ(hit(left), &shade.Owner());

    shade.sprite = nullptr;
    // The shelter now ends at 700 of 720, and its mask cuts the shade there.
    shelter.RectTransform().SetOffsets({0, 0}, {540, 700});
    shelter.Add<Mask>();
    EXPECT_EQ(Draw().margins, kBlack) << "cut by a mask, it no longer covers the screen";
    EXPECT_EQ(hit(left), nullptr);
}

TEST_F(Drawing, AGraphicThatThrowsDoesNotHideTheOthers) {
    struct Broken : Graphic {
        void Paint(Painter&) override { throw std::runtime_error("out of ink"); }
    };
    screen.AddChild("Broken").Add<Broken>();
    Panel(screen, {{0, 0}, {10, 10}});
    EXPECT_EQ(Draw().shapes.size(), 1U);
    EXPECT_EQ(log.TakeErrors("out of ink"), 1);
}

TEST_F(Drawing, EveryLetterStillShowsWhenTheAtlasFillsUp) {
    auto& label = Box(screen, {{0, 0}, {540, 960}}).Add<Label>("", 250, kBlack);
    // Only two letters are needed at a time, so older ones may make way when the atlas is full. A
    // new texture must then replace the old one, as a single one is left at the end.
    for (char32_t first = U'Ā'; first < U'Ā' + 1200; first += 2) {
        label.text = Utf8::Encode(std::u32string{first, first + 1});
        ASSERT_EQ(Draw().shapes.size(), 2U);
        ASSERT_TRUE(fake.renderer->textures.contains(Draw().shapes[0].texture));
    }
    EXPECT_GT(fake.renderer->lastTexture, 1U);
    EXPECT_EQ(fake.renderer->textures.size(), 1U);
}

TEST_F(Drawing, TheAtlasGrowsForAPictureWhoseLettersAloneFillIt) {
    constexpr char32_t kLetters = 100;
    // Here all 100 letters are in one picture, so none can make way for another.
    for (char32_t letter = U'Ā'; letter < U'Ā' + kLetters; ++letter) {
        Box(screen, {{0, 0}, {540, 960}}).Add<Label>(Utf8::Encode(std::u32string{letter}), 250, kBlack);
    }
    EXPECT_EQ(Draw().shapes.size(), kLetters);
    EXPECT_GT(fake.renderer->lastTexture, 1U);
}

TEST_F(Drawing, AnOffScreenCameraShootsACopyThatNeverShows) {
    SceneObject& picture = Panel(screen, {{10, 10}, {300, 200}});
    picture.Transform().SetLocalScale(1.5F);
    Panel(picture, {{20, 30}, {40, 50}}).Add<Button>();
    Panel(picture, {{0, 0}, {40, 50}}).SetActive(false);

    EXPECT_EQ(Camera::Main(), nullptr);
    auto& main = SceneObject::Create("Main").Add<Camera>();
    main.background = kWhite;
    auto& camera = SceneObject::Create("Shot camera").Add<Camera>();
    camera.offScreen = true;
    EXPECT_EQ(Camera::Main(), &main);
    SceneObject& stage = SceneObject::Create("Stage");
    AddScreenCanvas(stage).camera = camera;
    // The reference is the size of the shot, so one canvas unit is one pixel in the expected
    // bounds.
    stage.Get<CanvasScaler>()->referenceResolution = {300, 200};
    SceneObject& copy = CopyVisibleTree(picture, stage.Transform());
    // Sets aside where and how large the original stands, so the copy fills the shot exactly.
    copy.Transform().SetLocalPosition({});
    copy.Transform().SetLocalScale(1);
    EXPECT_EQ(copy.GetInChildren<Button>(), nullptr);

    camera.Render({300, 200});
    const DrawList& shot = fake.renderer->captured;
    ASSERT_EQ(shot.shapes.size(), 2U);
    EXPECT_THAT(BoundsOf(shot, &Vertex::position, 0), IsRect(0, 0, 300, 200));
    EXPECT_THAT(BoundsOf(shot, &Vertex::position, 1), IsRect(20, 30, 40, 50));
    // These are the original and its visible child; a copy that showed would make it four.
    EXPECT_EQ(Draw().shapes.size(), 2U);
    EXPECT_EQ(Draw().background, kWhite);
    EXPECT_THROW(camera.Render({0, 200}), std::invalid_argument);
}

}  // namespace
}  // namespace Engine

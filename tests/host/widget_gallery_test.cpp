/*
 * Builds one screen of texts, images, controls and a scrolling grid, draws it with the GL renderer
 * into an offscreen window and compares seven pixels with expected colours. Small helpers make the
 * boxes, pictures and labels, and four Add functions use them to fill fixed regions of one canvas.
 * The fixture swaps in the renderer and the codecs before the test builds anything. The sample
 * points depend on the positions, sizes and colours given here, so moving a widget means working
 * out its point again.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll/recycling_view.h"
#include "host/graphics/gl_renderer.h"
#include "host/media/sdl_codecs.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr Color kPaper = Color::Rgb(0xfff6e5);
constexpr Color kPanel = Color::Rgb(0xf6e3c1);
constexpr Color kInk = Color::Rgb(0x4a3426);
constexpr Color kAction = Color::Rgb(0x12857c);
constexpr Color kProgress = Color::Rgb(0xf7b731);

SceneObject& Box(SceneObject& parent, Vec2 centre, Vec2 size) {
    SceneObject& box = parent.AddChild("Box");
    box.RectTransform().SetAnchoredPosition(centre);
    box.RectTransform().SetSize(size);
    return box;
}

// Stretched instead of sized, so the child takes its rectangle from the parent; without margins it
// covers the parent whole.
SceneObject& Inside(SceneObject& parent, Edges margins = {}) {
    SceneObject& child = parent.AddChild("Inside");
    child.RectTransform().Stretch(margins);
    return child;
}

Image& Picture(SceneObject& object, const std::string& name, Color color = kWhite) {
    auto& image = object.Add<Image>(Assets::LoadSprite("ui/" + name));
    // A sprite with a border is sliced, so its corners keep their shape in a box of another size;
    // one without is scaled whole. The sprite is dereferenced here, so the name must be one that
    // loads.
    image.fit = image.sprite->border == Edges{} ? Image::Fit::PreserveAspect : Image::Fit::Sliced;
    image.color = color;
    return image;
}

// Returns the label so that a caller can override the left alignment, as the buttons do to centre
// theirs.
Label& Line(SceneObject& parent, std::string text, Color color = kInk) {
    auto& label = Inside(parent, {.left = 24, .right = 24}).Add<Label>(std::move(text), 44, color);
    label.alignment = Align::Left;
    return label;
}

struct LevelGrid : RecyclingGrid {
    void BindCell(CellHolder& cell) override {
        // A recycled cell still carries its former number, so the text is set on each bind. The
        // label is dereferenced unchecked: the cell template must contain one, as the one in
        // AddGrid does.
        cell.root->GetInChildren<Label>()->text = std::to_string(cell.itemIndex);
    }
};

void AddTexts(SceneObject& root) {
    SceneObject& card = Box(root, {0, 760}, {1000, 340});
    Picture(card, "rounded_36");
    Inside(card, Edges::All(30))
        .Add<Label>(
            "Unfortunately, you don't have <color=#c94f08>enough medals</color> to purchase. Jolly quick waltz?"
            "<br><color=green>12</color>/40<br>1 -<pos=10%>help<pos=40%>show all command<pos=80%>help <id>",
            34, kInk)
        .alignment = Align::TopLeft;
    auto& shrunk =
        Box(card, {0, -110}, {940, 90}).Add<Label>("A title that is far too long shrinks until it fits", 90, kInk);
    // The text starts from size 90 and may shrink as far as 34 to fit its 940 by 90 box.
    shrunk.minFontSize = 34;
}

void AddImages(SceneObject& root) {
    SceneObject& row = Box(root, {0, 480}, {1000, 160});
    auto& layout = row.Add<HorizontalLayout>();
    layout.expandChildWidth = true;
    layout.childAlignment = Align::Centre;
    // The centre stays at zero because the row's layout places its children. The return type is
    // spelled out since the lambda would otherwise return the object by value.
    const auto next = [&]() -> SceneObject& { return Box(row, {}, {150, 150}); };
    Picture(next(), "gift");
    Picture(next(), "gift").material = Material::Grey;
    Picture(next(), "gift").effectFactor = 1;
    Picture(next(), "gift").fillAmount = 0.5F;
    next().Add<Image>(kAction).cornerRadius = 40;
    auto& cropped = Picture(next(), "logo");
    cropped.fit = Image::Fit::Cover;
    // Half of the 150 side, which rounds the square into a circle.
    cropped.cornerRadius = 75;

    SceneObject& window = Box(root, {300, -200}, {220, 220});
    window.Add<Mask>();
    window.Add<Image>(kPanel);
    window.Transform().SetLocalRotation(30);
    SceneObject& behind = Box(window, {}, {330, 330});
    // Sets the world rotation, not the one relative to the parent, so the heart stays upright
    // inside a mask turned by 30 degrees. It has to come after the window's own turn. At 330 wide
    // the box still covers the turned 220 square, which spans about 301.
    behind.Transform().SetRotation(0);
    Picture(behind, "heart");
}

void AddControls(SceneObject& root) {
    for (const bool interactable : {true, false}) {
        auto& button = Box(root, {interactable ? -350 : -30, 290}, {300, 130}).Add<Button>();
        button.targetGraphic = Picture(button.Owner(), "pill", kAction);
        button.SetInteractable(interactable);
        Line(button.Owner(), "Play", kWhite).alignment = Align::Centre;
    }

    auto& toggle = Box(root, {300, 290}, {110, 110}).Add<Toggle>();
    Picture(toggle.Owner(), "rounded_24");
    toggle.checkmark = Picture(Inside(toggle.Owner(), Edges::All(12)), "check", kAction).Owner();
    toggle.SetOn(true);

    auto& slider = Box(root, {0, 140}, {900, 40}).Add<Slider>();
    Picture(slider.Owner(), "pill", kPanel);
    slider.fill = Picture(Inside(slider.Owner()), "pill", kProgress).RectTransform();
    slider.handle = Picture(Box(slider.Owner(), {}, {90, 90}), "circle", kAction).RectTransform();
    // On a track 900 wide, 0.7 falls at x = -450 + 630 = 180, between the two points that the test
    // samples at -100 and 350.
    slider.SetValue(0.7F);

    auto& dropdown = Box(root, {-280, 10}, {440, 100}).Add<Dropdown>();
    Picture(dropdown.Owner(), "rounded_24", kPanel);
    dropdown.options = {"Top", "Left", "Right"};
    dropdown.caption = Line(dropdown.Owner(), "");

    auto& field = Box(root, {250, 10}, {500, 100}).Add<InputField>();
    Picture(field.Owner(), "rounded_24");
    field.label = Line(field.Owner(), "");
    field.SetText("help clear");
}

void AddGrid(SceneObject& root) {
    auto& view = Box(root, {0, -670}, {1000, 500}).Add<ScrollView>();
    view.Owner().Add<Image>(kPanel);
    view.Owner().Add<Mask>();
    view.content = view.Owner().AddChild("Content").RectTransform();
    auto& grid = view.Owner().Add<LevelGrid>();
    grid.cellTemplate = Template("Cell", [](SceneObject& cell) {
        Picture(cell, "rounded_36");
        Inside(cell).Add<Label>("", 80, kInk);
    });
    grid.cellSize = {220, 200};
    grid.spacing = {20, 20};
    grid.ResetItems(1000);
    // With item 500's row centred at y = -670, the row above it spans -550 to -350 and crosses the
    // viewport's top edge at -420. The test samples one cell of that row on both sides of the
    // edge.
    grid.ScrollTo(500, 0.5F, 0.5F);
}

class WidgetGallery : public Testing::EngineTest {
protected:
    WidgetGallery() {
        platform.renderer = std::make_shared<Host::GlRenderer>(
            std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Offscreen, settings.windowSize));
        platform.codecs = std::make_shared<Host::SdlCodecs>();
        // Comes last, so that the engine starts again with the renderer and codecs just put in
        // place.
        Restart();
    }
};

// With MOSAIQ_SHOTS set to a folder, the picture is saved there for a person to look at.
TEST_F(WidgetGallery, EveryWidgetReachesTheScreen) {
    const SceneObject& root = Template("Gallery", [](SceneObject& canvas) {
                                  AddScreenCanvas(canvas);
                                  canvas.Add<Camera>().background = kPaper;
                                  for (const auto add : {AddTexts, AddImages, AddControls, AddGrid}) add(canvas);
                              }).Instantiate();
    // Opens the list that the test samples at y = -290, well below the dropdown's own box, which
    // ends at y = -40.
    Tap(root.GetInChildren<Dropdown>()->RectTransform());
    root.GetInChildren<InputField>()->Focus();
    Step();

    const Bitmap shot = Camera::Main()->Render(settings.windowSize);
    if (const char* folder = std::getenv("MOSAIQ_SHOTS")) {
        Files::Write(std::filesystem::path(folder) / "widgets.png", platform.codecs->EncodePng(shot));
    }

    struct Case {
        const char* what;
        Vec2i fromCentre;
        Color expected;
    };
    // The heart's point lies 110 left of and 80 above the window's centre. Measured along the axes
    // of the window turned by 30 degrees, that is beyond its half side of 110 (about 124 or 135,
    // depending on the direction of the turn), so the paper shows through.
    for (const Case& c : {Case{"the button", {-470, 290}, kAction},
                          {"the slider's fill", {-100, 140}, kProgress},
                          {"the slider's track", {350, 140}, kPanel},
                          {"the open list", {-100, -290}, kWhite},
                          {"the heart, where the turned mask cuts it off", {190, -120}, kPaper},
                          {"a cell", {-450, -450}, kWhite},
                          {"the same cell above its viewport", {-450, -400}, kPaper}}) {
        // Points are canvas units from the centre with y upwards, two units to a pixel, while
        // bitmap rows run downwards. The button's (-470, 290) becomes 235 pixels left of the
        // centre and 145 above it.
        const Vec2i pixel = shot.size / 2 + Vec2i(c.fromCentre.x, -c.fromCentre.y) / 2;
        const auto* rgba = &shot.pixels.at(4 * (pixel.y * shot.size.x + pixel.x));
        // The four bytes must match exactly, so a sample point has to sit in flat colour, away
        // from glyphs and softened edges.
        EXPECT_THAT((std::array{rgba[0], rgba[1], rgba[2], rgba[3]}), testing::ElementsAreArray(c.expected.Bytes()))
            << c.what;
    }
}

}  // namespace
}  // namespace Engine

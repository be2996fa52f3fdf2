#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/ui_test.h"
#include "engine/ui/ui_tweens.h"

namespace Engine {
namespace {

using Testing::Near;
using Text = Testing::UiTest;

/// The letters where they stand, at size 20: ten units a column, with "|" between lines.
std::string Picture(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto row = static_cast<std::size_t>(-letter.pen.y / 24);
        if (lines.size() <= row) lines.resize(row + 1);
        lines[row].resize(std::lround(letter.pen.x / 10), ' ');
        lines[row] += static_cast<char>(letter.character);
    }
    return fmt::format("{}", fmt::join(lines, "|"));
}

TEST_F(Text, BreaksLinesAndReadsTags) {
    // The box holds ten columns, and spaces at a break vanish. A position of 50% is column 5 and
    // one of 80 units is column 8, while a position behind the pen is ignored. Unknown tags and
    // bad values stay as text, but a closing tag without its opening one disappears.
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, std::string>>{{"one two three", "one two|three"},
                                                          {"exactly 10 more", "exactly 10|more"},
                                                          {"0123456789   next", "0123456789|next"},
                                                          {"unbreakable!", "unbreakabl|e!"},
                                                          {"a<br>b\n\nc", "a|b||c"},
                                                          {"a<pos=50%>b<pos=80>c", "a    b  c"},
                                                          {"abcdef<pos=20%>g", "abcdefg"},
                                                          {"<color=green>3</color>/9", "3/9"},
                                                          {"help <id>", "help <id>"},
                                                          {"<pos=x>1<2", "<pos=x>1<2"},
                                                          {"</color>a", "a"}}) {
        EXPECT_EQ(Picture(TextLayout::Make(text, {.fontSize = 20, .alignment = Align::TopLeft}, {100, 200})), expected);
    }
    const TextStyle plain{.fontSize = 20, .alignment = Align::TopLeft, .wrap = false, .richText = false};
    EXPECT_EQ(Picture(TextLayout::Make("a<br>b and more", plain, {100, 200})), "a<br>b and more");
}

TEST_F(Text, AlignsEachLineAndTheWhole) {
    // The box is four lines high, so two lines leave two empty rows: none above for the top, one
    // for the middle, two for the bottom. The space after "abcd" does not count towards its width.
    for (const auto& [alignment, expected] : {std::pair{Align::Top, "   abcd|    ef"},
                                              {Align::Right, "|      abcd|        ef"},
                                              {Align::BottomLeft, "||abcd|ef"}}) {
        EXPECT_EQ(Picture(TextLayout::Make("abcd \nef", {.fontSize = 20, .alignment = alignment}, {100, 96})),
                  expected);
    }
}

TEST_F(Text, ColourTagsNestAndFadeWithTheLabel) {
    Box(screen, {{0, 0}, {200, 100}})
        .Add<Label>("<color=#ff0000>a<color=#00ff00>b</color>c</color>d", 20, Color{0, 0, 1, 0.2F});
    Step();
    const DrawList& list = fake.renderer->presented;
    std::vector<std::array<std::uint8_t, 4>> colors;
    for (const Shape& shape : list.shapes) colors.push_back(list.vertices[shape.firstVertex].color);
    // The stored colours are multiplied by alpha: 0.2 * 255 = 51, so opaque red in this label
    // becomes 51, 0, 0, 51. Closing a tag returns to the colour around it, and at the end to the
    // label's own blue.
    EXPECT_EQ(colors, (decltype(colors){{51, 0, 0, 51}, {0, 51, 0, 51}, {51, 0, 0, 51}, {0, 0, 51, 51}}));
}

TEST_F(Text, ShrinksToFitWithoutSplittingWordsAndStillAsksForItsFullSize) {
    auto& label = Box(screen, {{0, 0}, {100, 200}}).Add<Label>("Wonderland", 40, kBlack);
    label.minFontSize = 10;
    // At size 40 the ten letters take 200 units, so they fit into 100 at about size 20.
    EXPECT_NEAR(label.Lines().fontSize, 20, 0.3F);
    // The width is that of the unbroken word at size 40. The height is for the present width of
    // 100, where the word takes two lines of 48.
    EXPECT_THAT(label.PreferredSize(), Near(200, 96));
    label.minFontSize = 30;
    // Size 20 would fit but is below the minimum, so the size stops at 30.
    EXPECT_EQ(label.Lines().fontSize, 30);
    label.RectTransform().SetWidth(200);
    EXPECT_EQ(label.Lines().fontSize, 40);
}

TEST_F(Text, AMissingFontEndsTheApplicationWithItsCause) {
    struct NoFonts : Testing::FakeCodecs {
        std::unique_ptr<FontFace> ReadFont(const std::filesystem::path& file) override {
            throw std::runtime_error("Cannot read " + file.filename().string());
        }
    };
    platform.codecs = std::make_shared<NoFonts>();
    // The codecs are swapped before the restart so that the new application starts with them.
    Restart();
    SceneObject::Create("Title").Add<Label>("Mosaiq", 1, kBlack);
    Step();
    EXPECT_EQ(app->Failure(), "Cannot read text.woff");
}

TEST_F(Text, TypingNeverShowsHalfATag) {
    struct Case {
        std::string from;
        std::string to;
        Typing typing;
        std::string halfway;
    };
    auto& label = screen.AddChild("Label").Add<Label>();
    // Halfway means half of the visible letters, counted as characters and not bytes, with open
    // tags closed again. Old text gives way at its own rate: of eight digits four remain while one
    // of two new letters has come.
    for (const Case& c : {Case{"", "a<color=red>bcd</color>", {}, "a<color=red>b</color>"},
                          {"", "<br>", {.richText = false}, "<b"},
                          {"1234", "åbçd", {}, "åb34"},
                          {"12345678", "ab", {}, "a5678"},
                          {"", "abcd", {.scramble = ScrambleMode::Custom, .scrambleChars = "*"}, "ab**"}}) {
        label.text = c.from;
        // Linear easing makes half the time mean half the text.
        TypeTo(label, c.to, 1, c.typing).Ease(Ease::Linear);
        Wait(0.5);
        EXPECT_EQ(label.text, c.halfway);
        Wait(0.6);
        EXPECT_EQ(label.text, c.to);
    }
}

TEST_F(Text, AFadeLeavesTheRestOfTheColourAlone) {
    auto& label = screen.AddChild("Label").Add<Label>();
    FadeTo(label, 0.25F, 0.2F);
    Step(2);
    // Changed while the fade runs, so a tween that wrote back the whole colour it started with
    // would undo it.
    label.color.r = 0;
    Wait(0.3);
    EXPECT_EQ(label.color, (Color{0, 1, 1, 0.25F}));
}

}  // namespace
}  // namespace Engine

/*
 * Turns a string into positioned letters inside a box. Parse strips the tags and stores each
 * character's colour, pen position and advance; Fit then breaks the result into a Paragraph at one
 * or more font sizes, and Make aligns the chosen one and places its letters. Advances are kept in
 * fractions of the font size, so the text is parsed once however many sizes are tried.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {
namespace {

/// A text still fits a box that was sized from its own measure, whatever rounding did on the way.
constexpr float kSlack = 0.05F;
// Each step halves the gap between the sizes: from 20 to 36 it ends at 16 / 128 = 0.125 units.
constexpr int kShrinkSteps = 7;

struct Character {
    char32_t code;
    std::optional<Color> color;
    /// It starts no further left than this.
    float minX = 0;
    /// In fractions of the font size.
    float advance = 0;
};

// The characters are a view into the vector that Parse returned, so that vector must outlive each
// Line and Paragraph made from it.
struct Line {
    std::span<const Character> characters;
    /// Without the spaces at its end.
    float width = 0;
    bool splitsWord = false;
};

std::vector<Character> Parse(std::string_view utf8, bool richText, float boxWidth) {
    const std::u32string text = Utf8::Decode(utf8);
    std::vector<Character> characters;
    std::vector<Color> colors;
    // Held until the next character is added, which takes it and resets it. It is in canvas units,
    // so it stays put when the font shrinks.
    float minX = 0;
    const auto add = [&](char32_t code) {
        characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), minX});
        minX = 0;
    };
    for (std::u32string_view rest = text; !rest.empty();) {
        const std::optional<TextTag> tag = richText ? TextTag::Read(rest) : std::nullopt;
        if (!tag) {
            // Dropping the carriage return makes a Windows line ending a single break, and a tab
            // becomes a space where a line can wrap.
            if (rest.front() != U'\r') add(rest.front() == U'\t' ? U' ' : rest.front());
            rest.remove_prefix(1);
            continue;
        }
        switch (tag->kind) {
            case TextTag::Kind::LineBreak: add(U'\n'); break;
            case TextTag::Kind::Color: colors.push_back(tag->color); break;
            case TextTag::Kind::EndColor:
                // Colours nest, so closing one returns to the colour around it. A closing tag with
                // none open has no effect.
                if (!colors.empty()) colors.pop_back();
                break;
            case TextTag::Kind::Position: minX = tag->position * (tag->isPercentage ? boxWidth / 100 : 1); break;
        }
        rest.remove_prefix(tag->length);
    }

    // Walks backwards because an advance depends on the character that follows. At the end of a
    // line or of the text that is 0, so no pair is formed across a break.
    char32_t next = 0;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        const bool endsLine = character->code == U'\n';
        if (!endsLine) character->advance = Font().Advance(character->code, next);
        next = endsLine ? 0 : character->code;
    }
    return characters;
}

/// The first line of `text`, with the break or the spaces that end it.
Line TakeLine(std::span<const Character> text, float fontSize, std::optional<float> maxWidth) {
    // The longest prefix that can end the line so far: up to the last run of spaces, or up to a
    // character with its own position.
    Line wholeWords;
    float x = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Character& character = text[i];
        if (character.code == U'\n') return {text.first(i + 1), width};
        if (character.minX > 0 && width > 0) wholeWords = {text.first(i), width};
        x = std::max(x, character.minX) + character.advance * fontSize;
        if (character.code == U' ') {
            wholeWords = {text.first(i + 1), width};
            // Spaces skip the width check and leave `width` alone, so they may hang over the edge
            // without forcing a wrap or shifting the alignment.
            continue;
        }
        // The test for i > 0 puts at least one character on each line, even in a box narrower than
        // a letter. Without it the loop in Paragraph would never end.
        if (maxWidth && x > *maxWidth + kSlack && i > 0) {
            return wholeWords.characters.empty() ? Line{text.first(i), width, true} : wholeWords;
        }
        width = x;
    }
    return {text, width};
}

/// A text broken into lines at one font size.
struct Paragraph {
    std::vector<Line> lines;
    float fontSize;
    float linePitch;
    Vec2 size;

    Paragraph(std::span<const Character> text, const TextStyle& style, float fontSize, float boxWidth)
        : fontSize(fontSize), linePitch(Font().LineHeight() * fontSize * style.lineSpacing) {
        // Noted before the loop consumes `text`. A final break opens one more, empty line: "a\n"
        // makes two lines. An empty text still makes one, through the do-while.
        const bool endsWithBreak = !text.empty() && text.back().code == U'\n';
        do {
            lines.push_back(TakeLine(text, fontSize, style.wrap ? std::optional(boxWidth) : std::nullopt));
            text = text.subspan(lines.back().characters.size());
            size.x = std::max(size.x, lines.back().width);
        } while (!text.empty());
        if (endsWithBreak) lines.emplace_back();
        // Line spacing stretches only the steps between lines, so a single line is equally high at
        // any spacing.
        size.y = Font().LineHeight() * fontSize + linePitch * static_cast<float>(lines.size() - 1);
    }

    // A split word counts as not fitting, so Fit tries smaller sizes before it accepts a break
    // inside a word.
    bool Fits(Vec2 box) const {
        return size.x <= box.x + kSlack && size.y <= box.y + kSlack && std::ranges::none_of(lines, &Line::splitsWord);
    }
};

Paragraph Fit(std::span<const Character> text, const TextStyle& style, Vec2 box) {
    Paragraph best(text, style, style.fontSize, box.x);
    if (style.minFontSize <= 0 || style.minFontSize >= style.fontSize || best.Fits(box)) return best;

    // From here `best` either fits or is at the minimum size, which is returned even when the text
    // is still too big for the box.
    best = Paragraph(text, style, style.minFontSize, box.x);
    float tooLarge = style.fontSize;
    for (int step = 0; step < kShrinkSteps; ++step) {
        Paragraph tried(text, style, (best.fontSize + tooLarge) / 2, box.x);
        if (tried.Fits(box)) {
            best = std::move(tried);
        } else {
            tooLarge = tried.fontSize;
        }
    }
    return best;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Character> characters = Parse(text, style.richText, box.x);
    const Paragraph paragraph = Fit(characters, style, box);
    const float fontSize = paragraph.fontSize;
    const Vec2 align = AlignFractions(style.alignment);
    // Negative where the text is larger than the box: 120 wide in 100 with a fraction of 0.5 gives
    // -10, an equal spill on both sides.
    const Vec2 margin = (box - paragraph.size) * align;

    TextLayout layout{.fontSize = fontSize, .bounds = {{margin.x, -margin.y - paragraph.size.y}, paragraph.size}};
    float top = -margin.y;
    for (const Line& line : paragraph.lines) {
        const float left = (box.x - line.width) * align.x;
        float x = 0;
        for (const Character& character : line.characters) {
            x = std::max(x, character.minX);
            if (character.code > U' ') {
                layout.letters.push_back(
                    {character.code, {left + x, top - Font().Ascent() * fontSize}, character.color});
            }
            x += character.advance * fontSize;
        }
        // Overwritten by each line, so the last one counts. Here x includes trailing spaces,
        // although `left` was worked out without them.
        layout.end = {left + x, top - Font().LineHeight() * fontSize / 2};
        top -= paragraph.linePitch;
    }
    return layout;
}

}  // namespace Engine

/*
 * Builds tweens that animate a UI component's colour, alpha, fill or text. The numeric ones write
 * straight into a field through TweenField, while TypeTo rebuilds the label's string at each
 * fraction from a typed head and a tail of old or random characters.
 */
#include "engine/ui/ui_tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {
namespace {

// Both lambdas hold a reference to the field, so it has to live as long as the tween uses it; the
// callers pass a member of the owner itself.
template <class T>
Tween TweenField(const Object& owner, T& field, T to, float seconds) {
    return TweenProperty(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

std::u32string ScrambleAlphabet(const Typing& typing) {
    std::u32string upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::u32string lower = U"abcdefghijklmnopqrstuvwxyz";
    std::u32string numerals = U"0123456789";
    switch (typing.scramble) {
        case ScrambleMode::All: return upper + lower + numerals;
        case ScrambleMode::Uppercase: return upper;
        case ScrambleMode::Lowercase: return lower;
        case ScrambleMode::Numerals: return numerals;
        case ScrambleMode::Custom: return Utf8::Decode(typing.scrambleChars);
        // The empty result tells BeginTyping to show the old text instead of random characters.
        case ScrambleMode::None: break;
    }
    return {};
}

/// A text cut after some of its characters.
struct Cut {
    /// With its tags, every one of them closed.
    std::u32string head;
    /// Without its tags.
    std::u32string tail;
};

// Counts only characters outside tags. After 1 character, "<color=green>ab</color>" gives the head
// "<color=green>a</color>" and the tail "b". With a count of 0 the head is empty and the tail is
// the whole text without its tags, which is how BeginTyping strips and measures.
Cut CutAfter(std::u32string_view text, std::size_t count, bool richText) {
    Cut cut;
    int openColors = 0;
    while (!text.empty()) {
        const std::optional<TextTag> tag = richText ? TextTag::Read(text) : std::nullopt;
        const std::u32string_view piece = text.substr(0, tag ? tag->length : 1);
        text.remove_prefix(piece.size());
        if (count == 0) {
            if (!tag) cut.tail += piece;
            continue;
        }
        cut.head += piece;
        if (!tag) {
            --count;
        } else if (tag->kind == TextTag::Kind::Color) {
            ++openColors;
        } else if (tag->kind == TextTag::Kind::EndColor && openColors > 0) {
            --openColors;
        }
    }
    // Closing tags beyond the cut were skipped, so they are made up for here; otherwise the colour
    // would run on into the tail.
    for (; openColors > 0; --openColors) cut.head += U"</color>";
    return cut;
}

Motion BeginTyping(Label& label, const std::string& text, const Typing& typing) {
    const std::u32string typed = Utf8::Decode(text);
    const std::u32string old = CutAfter(Utf8::Decode(label.text), 0, typing.richText).tail;
    const std::u32string alphabet = ScrambleAlphabet(typing);
    const auto length = static_cast<float>(CutAfter(typed, 0, typing.richText).tail.size());
    // Copies the strings, since it is used after this function has returned; only the label is
    // held by reference.
    const auto apply = [=, &label](float fraction) {
        if (fraction >= 1) {
            // The end state is the caller's string itself, not one put together from pieces.
            label.text = text;
            return;
        }
        const auto share = [fraction](float whole) {
            // Clamping keeps a fraction below 0 from becoming a huge unsigned count. Ten
            // characters at 0.25 round to 3.
            return static_cast<std::size_t>(std::lround(whole * Clamp01(fraction)));
        };
        Cut cut = CutAfter(typed, share(length), typing.richText);
        if (alphabet.empty()) {
            // The old text gives way at least as fast as the new one comes.
            cut.tail = old.substr(std::min(old.size(), share(std::max(length, static_cast<float>(old.size())))));
        } else {
            for (char32_t& character : cut.tail)
                character = alphabet[Random::Int(0, static_cast<int>(alphabet.size()))];
        }
        label.text = Utf8::Encode(cut.head + cut.tail);
    };
    return {apply, length};
}

}  // namespace

Tween FadeTo(Graphic& target, float alpha, float seconds) {
    return TweenField(target, target.color.a, alpha, seconds);
}

Tween FadeTo(CanvasGroup& target, float alpha, float seconds) {
    return TweenField(target, target.alpha, alpha, seconds);
}

Tween ColorTo(Graphic& target, Color color, float seconds) {
    return TweenField(target, target.color, color, seconds);
}

Tween FillTo(Image& target, float fillAmount, float seconds) {
    return TweenField(target, target.fillAmount, fillAmount, seconds);
}

Tween TypeTo(Label& target, std::string text, float seconds, Typing typing) {
    return Tween::Start(target, seconds, [&target, text = std::move(text), typing = std::move(typing)] {
        return BeginTyping(target, text, typing);
    });
}

}  // namespace Engine

/*
 * Reads a background SVG that may use shorthands for gradients, textures and repeated props, and
 * expands it to plain SVG before parsing. ReadScenery runs the prop sheets and then the background
 * through one Expander, which gathers the gradients of them all. The sheets and gradients are then
 * put into the background as definitions. Work goes tag by tag on the text, so a fault can be
 * blamed on its file and line.
 */
#include "bake/pictures/scenery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "bake/core/source_error.h"

namespace Bake {
namespace {

/// One copy of a prop. A negative size mirrors it.
struct Copy {
    glm::vec2 at;
    float size = 1;
    float turnDegrees = 0;
};

std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    const auto key = fmt::format("{}=\"", name);
    // The name must follow a space, so that a search for `at` passes over `flat="1"`. The tag
    // starts with '<', so there is a character before each match.
    for (auto at = tag.find(key); at != tag.npos; at = tag.find(key, at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const auto start = at + key.size();
        return std::string(tag.substr(start, tag.find('"', start) - start));
    }
    return std::nullopt;
}

/// At least `needed` numbers; the further ones default to `rest`.
std::vector<float> Numbers(std::string_view text, std::size_t needed, std::vector<float> rest = {}) {
    const auto words = Split(text);
    if (words.size() < needed || words.size() > needed + rest.size()) {
        throw std::invalid_argument(fmt::format("'{}' has the wrong count of numbers", text));
    }
    // Makes room in front of the defaults, then fills from the start. With two needed and defaults
    // 1 and 0, "10 20 3" gives 10, 20, 3, 0: the third number replaces the first default.
    rest.insert(rest.begin(), needed, 0);
    std::ranges::transform(words, rest.begin(), ParseNumber);
    return rest;
}

/// Evenly spread yet irregular, far ones first: each copy is the loneliest of a few random tries.
std::vector<Copy> Scatter(std::string_view text) {
    constexpr int kTries = 6;
    // Left, top, width, height and count, then size and greatest turn.
    const auto n = Numbers(text, 5, {1, 0});
    // Seeded by the text itself, so the same text gives the same scatter on each run, and any edit
    // to it reshuffles the copies.
    std::mt19937 random(Hash(text));
    auto unit = [&] { return static_cast<float>(random()) / static_cast<float>(random.max()); };
    std::vector<Copy> copies;
    while (copies.size() < n[4]) {
        glm::vec2 best;
        float bestRoom = -1;
        for (int i = 0; i < kTries; ++i) {
            // Braces evaluate from left to right, which fixes the order of the random draws.
            const glm::vec2 at{n[0] + unit() * n[2], n[1] + unit() * n[3]};
            // The first copy has no neighbours, so its first try has endless room and wins.
            float room = INFINITY;
            for (const auto& other : copies) room = std::min(room, std::hypot(at.x - other.at.x, at.y - other.at.y));
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(at, room);
        }
        // The size varies from 0.7 to 1.2 times the given one, so 2 gives 1.4 to 2.4. Every second
        // copy is mirrored, and the turn goes up to the limit either way.
        copies.push_back({best, n[5] * (0.7f + 0.5f * unit()) * (copies.size() % 2 ? -1 : 1), n[6] * (2 * unit() - 1)});
    }
    // SVG paints later elements on top, so lower copies cover those behind them.
    std::ranges::stable_sort(copies, {}, [](const Copy& copy) { return copy.at.y; });
    return copies;
}

// The groups come out as scatter, row, at, whatever their order in the tag, so single copies are
// painted over scattered ones.
std::vector<Copy> CopiesOf(std::string_view tag) {
    auto groups = [&](std::string_view name) { return Split(Attribute(tag, name).value_or(""), ","); };
    std::vector<Copy> copies;
    for (const auto& text : groups("scatter")) std::ranges::copy(Scatter(text), std::back_inserter(copies));
    for (const auto& text : groups("row")) {
        const auto n = Numbers(text, 5, {1, 0});
        const glm::vec2 first(n[0], n[1]), last(n[2], n[3]);
        // Both ends get a copy: five from 0 to 100 stand 25 apart. The lower bound of 1 avoids
        // dividing by zero when there is a single copy, which stands at the first point.
        const auto step = (last - first) / std::max(1.0f, n[4] - 1);
        for (float i = 0; i < n[4]; ++i) copies.push_back({first + step * i, n[5], n[6]});
    }
    for (const auto& text : groups("at")) {
        const auto n = Numbers(text, 2, {1, 0});
        copies.push_back({{n[0], n[1]}, n[2], n[3]});
    }
    if (copies.empty()) throw std::invalid_argument("a prop needs 'at', 'row' or 'scatter'");
    return copies;
}

/// Turns the shorthands into plain SVG, tag by tag.
class Expander {
public:
    explicit Expander(std::string known) : known(std::move(known)) {}

    // Gradients go first, so that the texture's second copy repeats a finished reference and not
    // the shorthand. Each kind of gradient is replaced once in a tag.
    std::string Expand(std::string tag) {
        ExpandGradient(tag, "down(", R"(<linearGradient id="{}" x2="0" y2="1">{}</linearGradient>)");
        ExpandGradient(tag, "across(", R"(<linearGradient id="{}">{}</linearGradient>)");
        ExpandGradient(tag, "around(", R"(<radialGradient id="{}">{}</radialGradient>)");
        if (tag.starts_with("<prop")) return ExpandProp(tag);
        // Cuts the last two characters to add the style, so a textured tag must close itself with
        // "/>".
        if (auto texture = Attribute(tag, "texture")) {
            // A style wins over the fill attribute, so the second copy is the same shape in the pattern.
            return tag + fmt::format(R"({} style="fill:url(#{});stroke:none"/>)", tag.substr(0, tag.size() - 2),
                                     Known(*texture));
        }
        return tag;
    }

    const std::string& Gradients() const { return gradients; }

private:
    const std::string& Known(const std::string& id) const {
        // Looks in the unexpanded text of the background and all sheets, so a texture or prop may
        // be defined in any of them. The space and quotes make it match whole ids only.
        if (known.find(" id=\"" + id + "\"") == known.npos) throw std::invalid_argument("unknown prop '" + id + "'");
        return id;
    }

    void ExpandGradient(std::string& tag, std::string_view opening, std::string_view element) {
        const auto start = tag.find(opening);
        if (start == tag.npos) return;
        const auto first = start + opening.size(), end = tag.find(')', first);
        const auto colours = Split(std::string_view(tag).substr(first, end - first));
        // Also keeps the division below from being by zero. Three colours get the offsets 0, 0.5
        // and 1.
        if (colours.size() < 2) throw std::invalid_argument("a gradient needs two colours");
        std::string stops;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", i / (colours.size() - 1.0), colours[i]);
        }
        // The text grows with each gradient, so its length is a new number each time, across all
        // files that share this expander.
        const auto id = fmt::format("gradient{}", gradients.size());
        gradients += fmt::format(fmt::runtime(element), id, stops);
        tag.replace(start, end + 1 - start, "url(#" + id + ")");
    }

    std::string ExpandProp(std::string_view tag) const {
        const auto name = Known(Attribute(tag, "is").value_or(""));
        const auto colours = Split(Attribute(tag, "color").value_or(""));
        std::string svg = fmt::format(R"(<g opacity="{}">)", Attribute(tag, "opacity").value_or("1"));
        std::size_t index = 0;
        for (const auto& [at, size, turnDegrees] : CopiesOf(tag)) {
            // The transform scales first, then turns, then moves. Only the width keeps its sign,
            // so size -2 gives scale(-2 2), a mirrored but upright copy. Colours repeat in turn:
            // with three, the fourth copy has the first again.
            svg += fmt::format(
                R"svg(<use href="#{}" color="{}" transform="translate({} {}) rotate({}) scale({} {})"/>)svg", name,
                colours.empty() ? "#fff" : colours[index++ % colours.size()], at.x, at.y, turnDegrees, size,
                std::abs(size));
        }
        // Keeping the line count keeps the line numbers in the parser's messages true.
        return svg + "</g>" + std::string(std::ranges::count(tag, '\n'), '\n');
    }

    std::string known;
    std::string gradients;
};

std::string ExpandAll(const std::string& text, const Path& file, Expander& expander) {
    std::string svg;
    std::size_t done = 0;
    // The search goes on in the source after the last tag, so expanded text is not expanded again.
    // A tag ends at the first '>', so an attribute value must not contain one.
    for (auto start = text.find('<'); start != text.npos; start = text.find('<', done)) {
        const auto end = text.find('>', start);
        // An unclosed tag is copied unchanged with the rest of the text.
        if (end == text.npos) break;
        const auto line = fmt::format("line {}", 1 + std::count(text.begin(), text.begin() + start, '\n'));
        svg += text.substr(done, start - done);
        svg += Blaming(file, line, [&] { return expander.Expand(text.substr(start, end + 1 - start)); });
        done = end + 1;
    }
    return svg + text.substr(done);
}

}  // namespace

Svg ReadScenery(const Path& file, const Path& props) {
    const auto text = ReadFile(file);
    // Collected before anything is expanded, so that a sheet may use ids from a later one.
    std::string known = text;
    for (const auto& sheet : FilesIn(props)) known += ReadFile(sheet);
    Expander expander(known);

    std::string library;
    for (const auto& sheet : FilesIn(props)) {
        const auto expanded = ExpandAll(ReadFile(sheet), sheet, expander);
        // Parsed alone first, so that a fault in it is not blamed on the background.
        Svg(expanded, sheet);
        library += expanded;
    }
    // Must come before Gradients() is read below, as the background adds its own gradients.
    auto svg = ExpandAll(text, file, expander);
    // Without a closing tag nothing is inserted, and the text goes to the parser as it is.
    if (auto end = svg.rfind("</svg>"); end != svg.npos) {
        svg.insert(end, "<defs>" + library + expander.Gradients() + "</defs>");
    }
    return Svg(svg, file);
}

}  // namespace Bake

#include "engine/render/changed_areas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

namespace Engine::Internal {
namespace {

/// Past this many shapes that came, went or changed, the picture is drawn afresh: finding them would cost more.
constexpr int kMostEdits = 256;
/// More rectangles are merged into fewer: each costs the renderer another pass over the list.
constexpr std::size_t kMostAreas = 8;
/// Two rectangles become one when that paints at most this many pixels that neither holds.
constexpr float kMergeWaste = 64 * 64;
/// When the rectangles cover more than this share of the picture, drawing all of it is as quick.
constexpr float kLargestShare = 0.5F;

/// A shape as the picture sees it: where it lies and what it shows, but not where its corners are kept.
class ShapeView {
public:
    ShapeView(const DrawList& list, const Shape& shape)
        : texture(shape.texture), corners(std::span(list.vertices).subspan(shape.firstVertex, shape.vertexCount)) {
        // Over the corners' bytes, which have no padding, eight at a time.
        static_assert(sizeof(Vertex) % sizeof(std::uint64_t) == 0);
        const std::span<const std::byte> bytes = std::as_bytes(corners);
        hash = kSeed ^ texture;
        for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            hash = std::rotl((hash ^ word) * kMultiplier, 29);
        }
    }

    bool operator==(const ShapeView& other) const {
        return hash == other.hash && texture == other.texture && std::ranges::equal(corners, other.corners);
    }
    std::uint64_t Hash() const { return hash; }

    /// On whole pixels, so that it holds every pixel whose centre the shape covers.
    Rect Bounds() const {
        if (corners.empty()) return {};
        Vec2 low = corners.front().position;
        Vec2 high = low;
        for (const Vertex& corner : corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        return Rect::Between(glm::floor(low), glm::ceil(high));
    }

private:
    static constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ULL;
    static constexpr std::uint64_t kMultiplier = 0xBF58476D1CE4E5B9ULL;

    TextureId texture;
    std::span<const Vertex> corners;
    std::uint64_t hash = 0;
};

std::vector<ShapeView> ViewsOf(const DrawList& list) {
    std::vector<ShapeView> views;
    views.reserve(list.shapes.size());
    for (const Shape& shape : list.shapes) views.emplace_back(list, shape);
    return views;
}

float Area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.min, b.min), glm::max(a.Max(), b.Max()));
}

float Waste(const Rect& a, const Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

/// Keeps few rectangles, none of which overlap, by joining those that waste least.
class Areas {
public:
    explicit Areas(Vec2i pictureSize) : picture{{0, 0}, Vec2(pictureSize)} {}

    void Add(const Rect& shapeBounds) {
        const Rect bounds =
            Rect::Between(glm::max(shapeBounds.min, picture.min), glm::min(shapeBounds.Max(), picture.Max()));
        if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
        rects.push_back(bounds);
        Settle();
    }

    std::vector<Rect> Take() && { return std::move(rects); }
    float Share() const {
        float covered = 0;
        for (const Rect& rect : rects) covered += Area(rect);
        return covered / Area(picture);
    }

private:
    /// Joins the newest rectangle into the others while that is cheap, or while there are too many.
    void Settle() {
        while (rects.size() > 1) {
            const Rect newest = rects.back();
            const auto cheapest = std::ranges::min_element(rects.begin(), rects.end() - 1, {}, [&](const Rect& other) {
                return newest.Overlaps(other) ? -Area(picture) : Waste(newest, other);
            });
            if (!newest.Overlaps(*cheapest) && Waste(newest, *cheapest) > kMergeWaste && rects.size() <= kMostAreas) {
                return;
            }
            const Rect joined = Union(newest, *cheapest);
            rects.erase(cheapest);
            rects.back() = joined;
        }
    }

    Rect picture;
    std::vector<Rect> rects;
};

/// A lower bound on the edits of the shortest script: the shapes of each list that the other lacks.
int FewestEdits(std::span<const ShapeView> before, std::span<const ShapeView> after) {
    std::vector<std::uint64_t> a;
    std::vector<std::uint64_t> b;
    for (const ShapeView& view : before) a.push_back(view.Hash());
    for (const ShapeView& view : after) b.push_back(view.Hash());
    std::ranges::sort(a);
    std::ranges::sort(b);
    std::vector<std::uint64_t> common;
    std::ranges::set_intersection(a, b, back_inserter(common));
    return static_cast<int>(a.size() + b.size() - 2 * common.size());
}

/// The shortest edit script between two lists of shapes (Myers), as the shapes of each that have no partner in the
/// other. False when it needs more than `kMostEdits` edits.
bool Unmatched(std::span<const ShapeView> before, std::span<const ShapeView> after, std::vector<bool>& goneBefore,
               std::vector<bool>& newAfter) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());
    const int most = std::min(n + m, kMostEdits);
    // The furthest x on each diagonal k = x - y, stored at k + most + 1, once for each number of edits.
    std::vector<int> furthest(2 * most + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](std::vector<int>& row, int k) -> int& { return row[k + most + 1]; };
    const auto down = [&](std::vector<int>& row, int k, int edits) {
        return k == -edits || (k != edits && at(row, k - 1) < at(row, k + 1));
    };

    for (int edits = 0; edits <= most; ++edits) {
        trace.push_back(furthest);
        for (int k = -edits; k <= edits; k += 2) {
            int x = down(furthest, k, edits) ? at(furthest, k + 1) : at(furthest, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && before[x] == after[y]) ++x, ++y;
            at(furthest, k) = x;
            if (x < n || y < m) continue;

            // Walks back from the end, marking each step that was not along a diagonal.
            for (int step = edits; step > 0; --step) {
                std::vector<int>& row = trace[step];
                const int diagonal = x - y;
                const bool wentDown = down(row, diagonal, step);
                const int fromX = at(row, wentDown ? diagonal + 1 : diagonal - 1);
                const int fromY = fromX - (wentDown ? diagonal + 1 : diagonal - 1);
                if (wentDown) {
                    newAfter[fromY] = true;
                } else {
                    goneBefore[fromX] = true;
                }
                x = fromX;
                y = fromY;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after) {
    if (before.size != after.size || before.background != after.background || before.margins != after.margins) {
        return std::nullopt;
    }
    const std::vector<ShapeView> a = ViewsOf(before);
    const std::vector<ShapeView> b = ViewsOf(after);

    // What is alike at both ends needs no search.
    const auto [firstA, firstB] = std::ranges::mismatch(a, b);
    const std::size_t head = firstA - a.begin();
    const std::size_t tail = std::ranges::mismatch(a.rbegin(), a.rend() - static_cast<std::ptrdiff_t>(head), b.rbegin(),
                                                   b.rend() - static_cast<std::ptrdiff_t>(head))
                                 .in1 -
                             a.rbegin();
    const std::span<const ShapeView> middleA = std::span(a).subspan(head, a.size() - head - tail);
    const std::span<const ShapeView> middleB = std::span(b).subspan(head, b.size() - head - tail);

    if (FewestEdits(middleA, middleB) > kMostEdits) return std::nullopt;
    std::vector<bool> goneBefore(middleA.size());
    std::vector<bool> newAfter(middleB.size());
    if (!Unmatched(middleA, middleB, goneBefore, newAfter)) return std::nullopt;

    Areas areas(after.size);
    for (std::size_t i = 0; i < middleA.size(); ++i) {
        if (goneBefore[i]) areas.Add(middleA[i].Bounds());
    }
    for (std::size_t i = 0; i < middleB.size(); ++i) {
        if (newAfter[i]) areas.Add(middleB[i].Bounds());
    }
    if (areas.Share() > kLargestShare) return std::nullopt;
    return std::move(areas).Take();
}

}  // namespace Engine::Internal

#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A rectangle and the part of a texture that it shows.
struct Patch {
    Rect rect;
    Rect uv{{0, 0}, {1, 1}};

    bool IsEmpty() const { return rect.size.x <= 0 || rect.size.y <= 0; }

    Patch CroppedTo(const Rect& area) const {
        Patch kept{Rect::Between(glm::max(rect.min, area.min), glm::min(rect.Max(), area.Max()))};
        if (kept.IsEmpty()) return kept;
        const Vec2 uvPerUnit = uv.size / rect.size;
        const Vec2 fromTopLeft{kept.rect.min.x - rect.min.x, rect.Max().y - kept.rect.Max().y};
        return {kept.rect, {uv.min + fromTopLeft * uvPerUnit, kept.rect.size * uvPerUnit}};
    }
};

Rect Centred(const Rect& in, Vec2 size) {
    return {in.Centre() - size * 0.5F, size};
}

}  // namespace

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    Engine::RectTransform& rect = RectTransform();
    // Anchors that span the parent meet under the pivot, so that the image stays where it is.
    const Vec2 anchor = rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(ShownSprite()->size);
}

void Image::Paint(Painter& painter) {
    Rect area = RectTransform().LocalRect();
    Patch whole{area};
    if (whole.IsEmpty() || !painter.MayShow(area)) return;

    const SpriteData* shown = ShownSprite().get();
    const Brush brush = MakeBrush(shown && shown->texture ? shown->texture->Id() : kNoTexture);
    if (shown && shown->size.x > 0 && shown->size.y > 0) {
        if (fit == Fit::Sliced) return PaintSliced(painter, area, brush);
        whole.uv = shown->uv;
        const Vec2 scale = area.size / shown->size;
        if (fit == Fit::Cover) whole.rect = Centred(area, shown->size * std::max(scale.x, scale.y));
        if (fit == Fit::PreserveAspect) whole.rect = area = Centred(area, shown->size * std::min(scale.x, scale.y));
    }

    const Patch part = whole.CroppedTo(FilledPart(area));
    if (part.IsEmpty()) return;
    if (cornerRadius > 0) {
        painter.FillRoundedRect(part.rect, cornerRadius, brush, part.uv);
    } else {
        painter.FillRect(part.rect, brush, part.uv);
    }
}

void Image::PaintSliced(Painter& painter, const Rect& area, const Brush& brush) const {
    const SpriteData& shown = *ShownSprite();
    const Edges& border = shown.border;
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vec2 room = area.size / glm::max(border.Sum(), Vec2(1));
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 uvPerUnit = shown.uv.size / shown.size;

    // The four lines across and the four lines down, from the top left.
    const Vec2 topLeft{area.min.x, area.Max().y};
    const Vec2 bottomRight{area.Max().x, area.min.y};
    const std::array<Vec2, 4> at{topLeft, topLeft + Vec2(border.left, -border.top) * scale,
                                 bottomRight + Vec2(-border.right, border.bottom) * scale, bottomRight};
    const std::array<Vec2, 4> uv{shown.uv.min, shown.uv.min + Vec2(border.left, border.top) * uvPerUnit,
                                 shown.uv.Max() - Vec2(border.right, border.bottom) * uvPerUnit, shown.uv.Max()};
    const Rect filled = FilledPart(area);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch slice{Rect::Between({at[column].x, at[row + 1].y}, {at[column + 1].x, at[row].y}),
                              Rect::Between({uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y})};
            const Patch part = slice.CroppedTo(filled);
            if (!part.IsEmpty()) painter.FillRect(part.rect, brush, part.uv);
        }
    }
}

Rect Image::FilledPart(Rect area) const {
    const Axis axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? kHorizontal : kVertical;
    const float hidden = area.size[axis] * (1 - Clamp01(fillAmount));
    if (fillFrom == FillFrom::Right || fillFrom == FillFrom::Top) area.min[axis] += hidden;
    area.size[axis] -= hidden;
    return area;
}

float Image::PreferredLength(Axis axis) const {
    if (!ShownSprite()) return 0;
    return fit == Fit::Sliced ? ShownSprite()->border.Sum()[axis] * borderScale : ShownSprite()->size[axis];
}

void Image::CopyTo(SceneObject& target) const {
    auto& copy = target.Add<Image>(ShownSprite(), fit);
    CopyLookTo(copy);
    copy.borderScale = borderScale;
    copy.cornerRadius = cornerRadius;
    copy.fillAmount = fillAmount;
    copy.fillFrom = fillFrom;
}

}  // namespace Engine

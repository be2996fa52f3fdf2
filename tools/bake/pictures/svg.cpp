/*
 * Parses SVG text with librsvg and draws it through cairo, onto a given canvas or into a new
 * image. The view box is required, because its width and height become the drawing's size, on
 * which Draw relies. Errors from parsing and from drawing both leave as a SourceError that names
 * the file.
 */
#include "bake/pictures/svg.h"

#include <cmath>

#include "bake/core/source_error.h"

namespace Bake {
namespace {

// Takes over the error and frees it as the exception leaves. Only the first line of its message is
// kept.
[[noreturn]] void Fail(const Path& file, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    const std::string message = error->message;
    throw SourceError(file, "malformed SVG", message.substr(0, message.find('\n')));
}

}  // namespace

Svg::Svg(std::string_view text, const Path& file) : file(file) {
    GError* error = nullptr;
    auto* parsed = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!parsed) Fail(file, error);
    // Copies of an Svg share this handle, so they count as one drawing for the rule about threads.
    handle.reset(parsed, g_object_unref);

    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0) throw SourceError(file, "malformed SVG", "has no viewBox");
    size = glm::vec2(box.width, box.height);
}

void Svg::Draw(const Canvas& canvas) const {
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) Fail(file, error);
}

Image Svg::Render(Rect view, float pixelsPerUnit) const {
    // A view 10.4 units wide at 2 pixels per unit gives 21 pixels. Scaling by 21 / 10.4 instead of
    // 2 makes the view fill the rounded image exactly.
    Image image(std::lround(view.size.x * pixelsPerUnit), std::lround(view.size.y * pixelsPerUnit));
    const auto canvas = DrawOn(image);
    cairo_scale(canvas.get(), image.width / view.size.x, image.height / view.size.y);
    cairo_translate(canvas.get(), -view.corner.x, -view.corner.y);
    Draw(canvas);
    return image;
}

}  // namespace Bake

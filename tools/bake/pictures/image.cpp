/*
 * Connects the pixel grid with cairo for drawing and with libpng and libjpeg for saving. Drawing
 * works straight on the image's own cells through a borrowed surface. Both writers first turn the
 * premultiplied pixels into plain RGBA bytes, as neither takes cairo's layout.
 */
#include "bake/pictures/image.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

#include "bake/core/source_error.h"

namespace Bake {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Copies no pixels: cairo reads and writes the cells in place, so they must not be moved or freed
// while the surface is in use. The const_cast lets Paint use a constant image as a source, which
// cairo only reads.
Surface SurfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.cells.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
            cairo_surface_destroy};
}

std::vector<unsigned char> StraightRgba(const Image& image) {
    std::vector<unsigned char> bytes(image.cells.size() * 4);
    auto byte = bytes.begin();
    for (auto pixel : image.cells) {
        const unsigned alpha = pixel >> 24;
        // Undoes the premultiplying: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Clear
        // pixels become black, which avoids dividing by zero, and the cap catches a colour greater
        // than its alpha.
        for (int shift : {16, 8, 0}) *byte++ = alpha ? std::min(255u, (pixel >> shift & 255) * 255 / alpha) : 0;
        *byte++ = alpha;
    }
    return bytes;
}

}  // namespace

Canvas DrawOn(Image& image) {
    // The context keeps its own reference to the surface, so the temporary handle may go at once.
    return {cairo_create(SurfaceOf(image).get()), cairo_destroy};
}

void Paint(const Canvas& canvas, const Image& image, Rect place) {
    auto* cairo = canvas.get();
    cairo_save(cairo);
    cairo_translate(cairo, place.corner.x, place.corner.y);
    cairo_scale(cairo, place.size.x / image.width, place.size.y / image.height);
    cairo_set_source_surface(cairo, SurfaceOf(image).get(), 0, 0);
    // Without padding, a stretched image would blend with the clear area around it and get faint
    // edges.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, 0, 0, image.width, image.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void SavePng(const Image& image, const Path& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    std::filesystem::create_directories(file.parent_path());
    if (!png_image_write_to_file(&png, file.c_str(), 0, StraightRgba(image).data(), 0, nullptr)) {
        throw SourceError(file, "", png.message);
    }
}

void SaveJpeg(const Image& image, const Path& file) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* encoded = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &encoded, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // The fourth byte is skipped, so alpha is lost and a half-clear pixel is saved in its full
    // colour.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space and overwrite quality and sampling, so they
    // must come between the two.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Flat colours meet in hard edges, which halved chroma would smear.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    auto bytes = StraightRgba(image);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = &bytes[y * image.width * 4];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocates the buffer with malloc and leaves it to the caller. The owner is made
    // before writing, so it is freed even if WriteFile throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(encoded, std::free);
    WriteFile(file, {reinterpret_cast<const char*>(encoded), length});
}

}  // namespace Bake

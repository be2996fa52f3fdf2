#include "host/media/sdl_codecs.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/files.h"
#include "host/media/sdl_font.h"
#include "host/sdl.h"

namespace Host {
namespace {

/// SDL knows how to premultiply ARGB words only. Alpha is the top byte of our pixels too, and the rest are all alike.
void CopyPremultiplied(const SDL_Surface& from, Engine::Bitmap& to) {
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    SDL_PremultiplyAlpha(from.w, from.h, SDL_PIXELFORMAT_ARGB8888, from.pixels, from.pitch, SDL_PIXELFORMAT_ARGB8888,
                         to.pixels.data(), from.w * 4);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

SdlCodecs::SdlCodecs() {
    // Left to the first decoding, two workers could start a decoder at once.
    constexpr int kFormats = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(kFormats) & kFormats) != kFormats) ThrowSdlError("Cannot read PNG and JPEG images");
}

Engine::Bitmap SdlCodecs::ReadImage(const std::filesystem::path& file) {
    const std::string bytes = Engine::Files::Read(file);
    auto image = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = Own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) {
        const std::string reason = SDL_GetError();
        // SDL frees the error text of its own threads only.
        if (std::this_thread::get_id() != mainThread) SDL_TLSCleanup();
        throw std::runtime_error("Cannot read the image " + file.string() + ": " + reason);
    }

    Engine::Bitmap bitmap{{image->w, image->h}, std::vector<std::uint8_t>(std::size_t{4} * image->w * image->h)};
    CopyPremultiplied(*image, bitmap);
    return bitmap;
}

std::string SdlCodecs::EncodePng(const Engine::Bitmap& bitmap) {
    const int width = bitmap.size.x;
    const int height = bitmap.size.y;
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;

    const auto opaque = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!opaque ||
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                          opaque->pixels, opaque->pitch) != 0 ||
        IMG_SavePNG_RW(opaque.get(), &stream, SDL_FALSE) != 0) {
        ThrowSdlError("Cannot encode a PNG image");
    }
    return png;
}

std::unique_ptr<Engine::FontFace> SdlCodecs::ReadFont(const std::filesystem::path& file) {
    return OpenSdlFont(file);
}

}  // namespace Host

/*
 * Decodes image files into bitmaps with premultiplied alpha, encodes bitmaps as opaque PNG, and
 * opens fonts. One image can be decoded ahead on another thread: its future waits under a mutex
 * until a read of the same file takes it, and other reads decode on their own thread.
 */
#include "host/media/sdl_codecs.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/files.h"
#include "host/media/sdl_font.h"
#include "host/sdl.h"

namespace Host {
namespace {

/// Converts straight into the bitmap: a copy in between would cost as much again.
Engine::Bitmap ToBitmap(SDL_Surface& image) {
    // Starting from a size_t keeps the product from overflowing an int, as 4 * 30000 * 20000 =
    // 2400000000 would.
    Engine::Bitmap bitmap{{image.w, image.h}, std::vector<std::uint8_t>(std::size_t{4} * image.w * image.h)};
    void* pixels = bitmap.pixels.data();
    const int pitch = 4 * image.w;
    const auto target =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.w, image.h, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    // With blending on, the blit would mix the image into the zeroed target instead of copying its
    // colour and alpha.
    SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&image, nullptr, target.get(), nullptr) != 0) ThrowSdlError("Cannot convert an image");
    // Without an alpha channel every pixel is opaque, and premultiplying would change nothing.
    if (image.format->format == SDL_PIXELFORMAT_RGB24) return bitmap;

    // SDL knows how to premultiply ARGB words only. Alpha is the top byte of our pixels too; the rest are all alike.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    // Works in place. A channel of 200 under an alpha of 128 becomes about 100.
    SDL_PremultiplyAlpha(image.w, image.h, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, pixels,
                         pitch);
    return bitmap;
}

// Returns the number of items, not bytes, as SDL expects of a write that took everything.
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

void SdlCodecs::ReadAhead(const std::filesystem::path& file) {
    const std::scoped_lock lock(aheadMutex);
    aheadFile = file.lexically_normal();
    // The path is captured by copy, as the caller's may be gone before the thread reads it.
    // Replacing a future that is still pending waits for its decoding to end.
    ahead = std::async(std::launch::async, [this, file] { return Decode(file); });
}

Engine::Bitmap SdlCodecs::ReadImage(const std::filesystem::path& file) {
    std::future<Engine::Bitmap> taken;
    {
        const std::scoped_lock lock(aheadMutex);
        // Moving the future out leaves it invalid, so a second read of the file decodes afresh.
        // Both paths are normalized, so "a/./b.png" matches "a/b.png".
        if (ahead.valid() && file.lexically_normal() == aheadFile) taken = std::move(ahead);
    }
    // Waits outside the lock, so other reads are not held up. A failure on the other thread is
    // thrown again here.
    return taken.valid() ? taken.get() : Decode(file);
}

Engine::Bitmap SdlCodecs::Decode(const std::filesystem::path& file) {
    const std::string bytes = Engine::Files::Read(file);
    const auto image = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!image) {
        // Copied first, because the cleanup below frees the text that SDL returned.
        const std::string reason = SDL_GetError();
        // SDL frees the error text of its own threads only.
        if (std::this_thread::get_id() != mainThread) SDL_TLSCleanup();
        throw std::runtime_error("Cannot read the image " + file.string() + ": " + reason);
    }

    return ToBitmap(*image);
}

std::string SdlCodecs::EncodePng(const Engine::Bitmap& bitmap) {
    const int width = bitmap.size.x;
    const int height = bitmap.size.y;
    std::string png;
    // Only writing is provided. The stream has no close function, so the save call is told not to
    // close it.
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;

    // Alpha is dropped and colours stay premultiplied, so half-transparent white comes out grey.
    // Rows may be padded, which is why the surface's own pitch is used.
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

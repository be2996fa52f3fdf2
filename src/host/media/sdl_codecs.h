#pragma once

#include <thread>

#include "engine/platform/codecs.h"

namespace Host {

/// PNG and JPEG images, and the fonts that FreeType reads.
class SdlCodecs : public Engine::Codecs {
public:
    SdlCodecs();

    Engine::Bitmap ReadImage(const std::filesystem::path& file) override;
    std::string EncodePng(const Engine::Bitmap& bitmap) override;
    std::unique_ptr<Engine::FontFace> ReadFont(const std::filesystem::path& file) override;

private:
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace Host

#pragma once

#include <future>
#include <mutex>
#include <thread>

#include "engine/platform/codecs.h"

namespace Host {

/// PNG and JPEG images, and the fonts that FreeType reads.
class SdlCodecs : public Engine::Codecs {
public:
    SdlCodecs();

    /// Starts decoding the image on a thread of its own, for the first `ReadImage` of that file: the loading screen's
    /// sheet is read while the window opens. A failure is that read's, as if it had not been started.
    void ReadAhead(const std::filesystem::path& file);

    Engine::Bitmap ReadImage(const std::filesystem::path& file) override;
    std::string EncodePng(const Engine::Bitmap& bitmap) override;
    std::unique_ptr<Engine::FontFace> ReadFont(const std::filesystem::path& file) override;

private:
    Engine::Bitmap Decode(const std::filesystem::path& file);

    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex aheadMutex;
    std::filesystem::path aheadFile;
    std::future<Engine::Bitmap> ahead;
};

}  // namespace Host

/*
 * Reads a WAV file just to work out how long it plays, keeping the length and not the samples.
 */
#include "host/media/silent_audio.h"

#include <SDL.h>

#include "host/sdl.h"

namespace Host {

Engine::AudioDevice::SoundId SilentAudio::Load(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) ThrowSdlError("Cannot read the sound " + file.string());
    SDL_FreeWAV(samples);

    // 44100 Hz with 2 channels of 16 bits gives 176400 bytes a second.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    lengthsSeconds.push_back(static_cast<double>(bytes) / bytesPerSecond);
    return static_cast<SoundId>(lengthsSeconds.size()) - 1;
}

}  // namespace Host

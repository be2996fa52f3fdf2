#pragma once

#include <filesystem>

namespace Engine {

/// Mixes voices. Without a sound card it plays silence.
class AudioDevice {
public:
    using SoundId = int;
    using VoiceId = int;

    virtual ~AudioDevice() = default;

    /// Throws an error that names the file.
    virtual SoundId Load(const std::filesystem::path& file) = 0;
    virtual double LengthSeconds(SoundId sound) const = 0;

    /// Gains run from 0 to 1. A voice that has ended ignores every call.
    virtual VoiceId Play(SoundId sound, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace Engine

#include "host/media/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "host/media/silent_audio.h"
#include "host/sdl.h"

namespace Host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;

/// The system's sound libraries write a dozen lines of their own while they look for a card that is not there.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

class SdlAudio : public Engine::AudioDevice {
public:
    SdlAudio() {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
            ThrowSdlError("No sound");
        }
        Mix_AllocateChannels(kChannelCount);
    }
    ~SdlAudio() override {
        sounds.clear();
        Mix_CloseAudio();
    }

    SoundId Load(const std::filesystem::path& file) override {
        Owned<Mix_Chunk> sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!sound) ThrowSdlError("Cannot read the sound " + file.string());
        sounds.push_back(std::move(sound));
        return static_cast<SoundId>(sounds.size()) - 1;
    }

    double LengthSeconds(SoundId sound) const override {
        return static_cast<double>(sounds.at(sound)->alen) / (sizeof(Sint16) * kSpeakers * kSampleRate);
    }

    VoiceId Play(SoundId sound, float gain, bool loop) override {
        const VoiceId voice = ++lastVoice;
        // With every channel busy, one more sound would not be heard anyway.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return voice;
        voiceOnChannel.at(channel) = voice;
        SetGain(voice, gain);
        Mix_PlayChannel(channel, sounds.at(sound).get(), loop ? -1 : 0);
        return voice;
    }

    void SetGain(VoiceId voice, float gain) override {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, static_cast<int>(std::ceil(gain * MIX_MAX_VOLUME)));
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void Stop(VoiceId voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(voiceOnChannel, voice);
        if (found == voiceOnChannel.end()) return std::nullopt;
        return static_cast<int>(found - voiceOnChannel.begin());
    }

    SdlSubsystem audio{SDL_INIT_AUDIO, "No sound"};
    std::vector<Owned<Mix_Chunk>> sounds;
    std::array<VoiceId, kChannelCount> voiceOnChannel{};
    VoiceId lastVoice = 0;
};

}  // namespace

std::shared_ptr<Engine::AudioDevice> OpenAudio() {
    try {
        const MutedStandardError muted;
        return std::make_shared<SdlAudio>();
    } catch (const std::runtime_error& error) {
        Engine::Log::Info("[Audio] {}", error.what());
        return std::make_shared<SilentAudio>();
    }
}

}  // namespace Host

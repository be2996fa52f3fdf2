/*
 * Plays sounds through SDL_mixer, or hands out a silent device when opening the mixer throws.
 * Loading sorts each sound by its length: short ones become decoded samples that play on mixer
 * channels, long ones become streams that play through the mixer's single music slot. Playing
 * returns a fresh voice number, and the later calls look that number up in both places and do
 * nothing where it is no longer found.
 */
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
/// A sound longer than this is read from its file as it plays, rather than decoded whole; the music is 8 MB decoded.
constexpr double kStreamedSeconds = 10;

/// The system's sound libraries write a dozen lines of their own while they look for a card that is not there.
class MutedStandardError {
public:
    MutedStandardError() {
        // The member below has already saved the real descriptor, since its initializer runs
        // before this body.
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
        // The 0 allows no change of format, so the mixer converts to exactly this rate, sample
        // type and speaker count, and Load can work out lengths from them.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
            ThrowSdlError("No sound");
        }
        Mix_AllocateChannels(kChannelCount);
    }
    ~SdlAudio() override {
        // Chunks and streams belong to the mixer, so they are freed before it closes. The SDL
        // subsystem, a member, quits after this body.
        sounds.clear();
        Mix_CloseAudio();
    }

    SoundId Load(const std::filesystem::path& file) override {
        Owned<Mix_Music> stream(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
        if (!stream) ThrowSdlError("Cannot read the sound " + file.string());
        // The mixer answers -1 when it cannot tell the duration. Such a sound is decoded whole and
        // measured by its samples below.
        const double seconds = Mix_MusicDuration(stream.get());
        if (seconds > kStreamedSeconds) {
            sounds.push_back({.stream = std::move(stream), .seconds = seconds});
        } else {
            Owned<Mix_Chunk> samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
            if (!samples) ThrowSdlError("Cannot read the sound " + file.string());
            // The length is in bytes, and a second takes 2 * 2 * 44100 = 176400 of them, so 88200
            // bytes last 0.5 seconds.
            const double length = static_cast<double>(samples->alen) / (sizeof(Sint16) * kSpeakers * kSampleRate);
            sounds.push_back({.samples = std::move(samples), .seconds = length});
        }
        // An id is an index into the list, which only grows until the device is destroyed, so ids
        // stay valid.
        return static_cast<SoundId>(sounds.size()) - 1;
    }

    double LengthSeconds(SoundId sound) const override { return sounds.at(sound).seconds; }

    VoiceId Play(SoundId sound, float gain, bool loop) override {
        const VoiceId voice = ++lastVoice;
        if (const Sound& played = sounds.at(sound); played.stream) {
            // One sound streams at a time; the game has one long sound, its music.
            streamVoice = voice;
            Mix_VolumeMusic(VolumeOf(gain));
            Mix_PlayMusic(played.stream.get(), loop ? -1 : 0);
            return voice;
        }
        // With every channel busy, one more sound would not be heard anyway.
        const int channel = Mix_GroupAvailable(-1);
        // The voice returned here is on no channel, so later calls with it change nothing.
        if (channel < 0) return voice;
        voiceOnChannel.at(channel) = voice;
        // A channel keeps its volume from one sound to the next, so it is set before each play.
        Mix_Volume(channel, VolumeOf(gain));
        Mix_PlayChannel(channel, sounds.at(sound).samples.get(), loop ? -1 : 0);
        return voice;
    }

    void SetGain(VoiceId voice, float gain) override {
        if (IsStreaming(voice)) Mix_VolumeMusic(VolumeOf(gain));
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, VolumeOf(gain));
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (IsStreaming(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void Stop(VoiceId voice) override {
        if (IsStreaming(voice)) Mix_HaltMusic();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    /// Either decoded whole or read from its file as it plays.
    struct Sound {
        Owned<Mix_Chunk> samples{nullptr, Mix_FreeChunk};
        Owned<Mix_Music> stream{nullptr, Mix_FreeMusic};
        double seconds = 0;
    };

    // Rounds up so that a faint sound does not turn silent: with a maximum of 128, a gain of 0.001
    // gives 0.128 and becomes 1.
    static int VolumeOf(float gain) { return static_cast<int>(std::ceil(gain * MIX_MAX_VOLUME)); }
    /// A paused stream is still playing.
    bool IsStreaming(VoiceId voice) const { return voice == streamVoice && Mix_PlayingMusic() != 0; }

    // A voice that has ended is still found until another sound takes its channel. After that the
    // old number matches nothing and cannot disturb the new sound.
    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(voiceOnChannel, voice);
        if (found == voiceOnChannel.end()) return std::nullopt;
        return static_cast<int>(found - voiceOnChannel.begin());
    }

    SdlSubsystem audio{SDL_INIT_AUDIO, "No sound"};
    std::vector<Sound> sounds;
    // Indexed by mixer channel, hence as long as the number of channels allocated. Voices are
    // numbered from 1, so 0 marks a channel not used yet.
    std::array<VoiceId, kChannelCount> voiceOnChannel{};
    VoiceId streamVoice = 0;
    VoiceId lastVoice = 0;
};

}  // namespace

std::shared_ptr<Engine::AudioDevice> OpenAudio() {
    try {
        // Lives only inside the try block, so standard error is back before the handler logs the
        // reason.
        const MutedStandardError muted;
        return std::make_shared<SdlAudio>();
    } catch (const std::runtime_error& error) {
        Engine::Log::Info("[Audio] {}", error.what());
        return std::make_shared<SilentAudio>();
    }
}

}  // namespace Host

#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/platform.h"

namespace Testing {

struct FakeDevice : Engine::Device {
    Engine::DeviceInfo info{.name = "Test phone", .model = "Test model", .operatingSystem = "Test OS"};
    std::atomic<std::int64_t> utcTicks = Engine::DateTime::Parse("2026-03-05T14:07:09Z")->Ticks();
    std::atomic<bool> online = true;
    std::vector<std::string> openedUrls;

    std::atomic<std::int64_t> upTicks = 0;

    /// Sets the wall clock, as a player can.
    void SetNow(Engine::DateTime now) { utcTicks = now.ToUtc().Ticks(); }
    /// Lets time pass: both clocks move.
    void Advance(Engine::TimeSpan span) {
        utcTicks += span.ticks;
        upTicks += span.ticks;
    }

    const Engine::DeviceInfo& Info() const override { return info; }
    Engine::DateTime UtcNow() const override { return Engine::DateTime(utcTicks, Engine::DateTimeKind::Utc); }
    Engine::TimeSpan Uptime() const override { return {upTicks}; }
    bool IsOnline() const override { return online; }
    bool OpenUrl(const std::string& url) override;
};

struct FakePreferences : Engine::PreferenceStore {
    Values values;
    int commits = 0;
    bool failing = false;
    /// How many commits there had been at each settling.
    std::vector<int> settled;

    Values Load() override { return values; }
    void Commit(const Changes& changes) override;
    void Settle() override { settled.push_back(commits); }
};

/// Draws nothing and remembers what it was given.
struct FakeRenderer : Engine::Renderer {
    std::map<Engine::TextureId, Engine::Vec2i> textures;
    Engine::TextureId lastTexture = Engine::kNoTexture;
    Engine::DrawList presented;
    /// Where the presented list differs from the one before it; none when all may.
    std::vector<Engine::Rect> changed;
    Engine::DrawList captured;
    int presents = 0;
    /// Frames that showed nothing new.
    int rests = 0;

    Engine::TextureId CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) override;
    void UpdateTexture(Engine::TextureId, Engine::Vec2i, const Engine::Bitmap&) override {}
    void DestroyTexture(Engine::TextureId texture) override { textures.erase(texture); }
    void Present(const Engine::DrawList& list, Engine::Vec2i windowSize, std::span<const Engine::Rect> areas) override;
    Engine::Bitmap Capture(const Engine::DrawList& list) override;
    void Rest() override { ++rests; }
};

/// Every image file that exists is 64 x 64; every font has characters half as wide as its size, on lines 1.2 apart.
struct FakeCodecs : Engine::Codecs {
    Engine::Bitmap ReadImage(const std::filesystem::path& file) override;
    std::string EncodePng(const Engine::Bitmap& bitmap) override;
    std::unique_ptr<Engine::FontFace> ReadFont(const std::filesystem::path& file) override;
};

/// Every sound is one second long.
struct FakeAudio : Engine::AudioDevice {
    struct Voice {
        /// The file's name without its ending.
        std::string sound;
        float gain;
        bool loop;
        bool paused = false;
        bool stopped = false;
    };

    std::vector<std::string> sounds;
    std::vector<Voice> voices;

    SoundId Load(const std::filesystem::path& file) override;
    double LengthSeconds(SoundId) const override { return 1; }
    VoiceId Play(SoundId sound, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override { voices.at(voice).gain = gain; }
    void SetPaused(VoiceId voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(VoiceId voice) override { voices.at(voice).stopped = true; }
};

struct FakePlatform {
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakePreferences> preferences = std::make_shared<FakePreferences>();
    std::shared_ptr<FakeRenderer> renderer = std::make_shared<FakeRenderer>();
    std::shared_ptr<FakeCodecs> codecs = std::make_shared<FakeCodecs>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
};

}  // namespace Testing

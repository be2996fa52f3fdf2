/*
 * Checks that pictures, fonts and sounds are read from files as the engine needs them, and that a
 * bad file gives an error with its name. Each test has a fresh temporary folder with one sample
 * file that it writes and reads back, while fonts and sounds come from the game's assets. The
 * sound tests pick an SDL driver before they open the audio, because the choice counts only at
 * that moment, and compare the player that has a device with the silent one.
 */
#include <chrono>
#include <future>
#include <thread>

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "host/media/sdl_audio.h"
#include "host/media/sdl_codecs.h"
#include "host/media/silent_audio.h"
#include "host/sdl.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Host {
namespace {

using Bytes = std::vector<std::uint8_t>;

class MediaTest : public testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "sample";
    std::filesystem::path assets = MOSAIQ_ASSET_DIR;
    SdlCodecs codecs;
};

TEST_F(MediaTest, ImagesArePremultipliedOnAnyThreadAndWrittenWithoutAlpha) {
    Bytes straight{255, 100, 0, 51, 1, 2, 3, 255};
    // The surface uses these bytes without copying them, so they have to outlive it. One pixel
    // wide and two high, it has rows of 4 bytes.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), 1, 2, 32, 4, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), file.c_str());
    const Engine::Bitmap read = std::async(std::launch::async, [this] { return codecs.ReadImage(file); }).get();
    // Colours are multiplied by alpha: 100 * 51 / 255 = 20 and 255 * 51 / 255 = 51. The opaque
    // pixel stays as it was.
    EXPECT_EQ(read.pixels, (Bytes{51, 20, 0, 51, 1, 2, 3, 255}));

    Engine::Files::Write(file, codecs.EncodePng(read));
    // The premultiplied colours are written as they are and only alpha becomes 255, so reading
    // them again changes nothing more.
    EXPECT_EQ(codecs.ReadImage(file).pixels, (Bytes{51, 20, 0, 255, 1, 2, 3, 255}));
}

TEST_F(MediaTest, ADamagedFileIsAnErrorThatNamesIt) {
    const auto namesTheFile = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string()));
    for (const char* content : {"", "neither picture nor sound"}) {
        Engine::Files::Write(file, content);
        // An exception thrown on the other thread comes out of get(), where it can be matched.
        EXPECT_THAT([&] { std::async(std::launch::async, [this] { codecs.ReadImage(file); }).get(); }, namesTheFile);
        EXPECT_THAT([&] { codecs.ReadFont(file); }, namesTheFile);
        EXPECT_THAT([&] { SilentAudio().Load(file); }, namesTheFile);
    }
}

TEST_F(MediaTest, AnImageReadAheadServesItsFirstReadOnlyAndFailsAsThatReadWould) {
    const auto write = [this](Bytes pixels) {
        const auto surface =
            Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 1, 1, 32, 4, SDL_PIXELFORMAT_RGBA32));
        IMG_SavePNG(surface.get(), file.c_str());
    };
    write({10, 20, 30, 255});
    codecs.ReadAhead(file);
    const Engine::Bitmap ahead = codecs.ReadImage(file);
    // The file changes after the first read. The second read has to show the new colours, which
    // proves that the picture read ahead was used up.
    write({40, 50, 60, 255});
    EXPECT_EQ(ahead.pixels, (Bytes{10, 20, 30, 255}));
    EXPECT_EQ(codecs.ReadImage(file).pixels, (Bytes{40, 50, 60, 255}));

    const std::filesystem::path missing = folder.Path() / "missing";
    // Reading ahead must not throw by itself. The error waits for the read that wants the picture,
    // and the read after that fails anew.
    codecs.ReadAhead(missing);
    EXPECT_THAT([&] { codecs.ReadImage(missing); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(missing.string())));
    EXPECT_THAT([&] { codecs.ReadImage(missing); }, testing::Throws<std::runtime_error>());
}

TEST_F(MediaTest, GlyphsStandOnTheBaselineAndPairsAreKerned) {
    const auto font = codecs.ReadFont(std::filesystem::directory_iterator(assets / "fonts")->path());
    // A following V pulls closer to the A than no following letter does. Advances are in parts of
    // the font's size, hence the small margins here and the product with pixels below.
    EXPECT_LT(font->Advance(U'A', U'V'), font->Advance(U'A', 0) - 0.01F);
    EXPECT_GT(font->Advance(U' ', U'A'), 0.1F);
    EXPECT_TRUE(font->Rasterize(U' ', 40).bitmap.pixels.empty());

    for (const int pixels : {20, 100}) {
        const Engine::GlyphImage capital = font->Rasterize(U'H', pixels);
        // A capital's top is as far above the baseline as it is high, so it stands on the line.
        // Next, equal space on both sides of the H has to make up its advance.
        EXPECT_NEAR(capital.bearing.y, capital.bitmap.size.y, 1.5);
        EXPECT_NEAR(2 * capital.bearing.x + capital.bitmap.size.x, font->Advance(U'H', 0) * pixels, 2);
        const Engine::GlyphImage descender = font->Rasterize(U'j', pixels);
        // The part of the j below the baseline: more than 2 pixels at size 20 and more than 10 at
        // size 100.
        EXPECT_GT(descender.bitmap.size.y - descender.bearing.y, 0.1 * pixels);
    }
}

TEST_F(MediaTest, SoundsAreAsLongWithoutACardAsWithOne) {
    std::vector<double> lengths;
    for (const char* driver : {"dummy", "none"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const auto audio = OpenAudio();
        const auto sound = audio->Load(assets / "sounds/unlock.wav");
        // More than there are channels.
        for (int i = 0; i < 100; ++i) audio->SetGain(audio->Play(sound, 1, true), 0.5F);
        lengths.push_back(audio->LengthSeconds(sound));
    }
    // Counted over both rounds: only one of the two drivers may leave the game without sound.
    EXPECT_EQ(log.Count("No sound"), 1);
    EXPECT_GT(lengths[0], 0.1);
    EXPECT_NEAR(lengths[0], lengths[1], 0.01);
}

TEST_F(MediaTest, TheMusicIsReadAsItPlaysAndFollowsItsOwnVoice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto audio = OpenAudio();
    const auto music = audio->Load(assets / "sounds/background.wav");
    const auto effect = audio->Load(assets / "sounds/unlock.wav");
    EXPECT_NEAR(audio->LengthSeconds(music), audio->LengthSeconds(SilentAudio().Load(assets / "sounds/background.wav")),
                0.01);

    const auto voice = audio->Play(music, 0, true);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    // A volume of -1 asks SDL_mixer for the current one without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio->SetGain(voice, 0.5F);
    // The effect has a voice of its own, so its gain must leave the music at 128 / 2 = 64.
    audio->SetGain(audio->Play(effect, 1, false), 0.1F);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // Near its end, it comes round to its beginning again.
    Mix_SetMusicPosition(audio->LengthSeconds(music) - 0.1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The position falls below one second once the music has started over. The time limit keeps a
    // player that doesn't loop from hanging the test.
    while (Mix_GetMusicPosition(nullptr) > 1 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio->SetPaused(voice, true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->SetPaused(voice, false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio->Stop(voice);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // An ended voice is left alone.
    audio->SetGain(voice, 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

}  // namespace
}  // namespace Host

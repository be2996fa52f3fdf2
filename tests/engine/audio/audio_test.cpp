/*
 * Checks the gain, length and life of the voices that an audio source starts, as the fake audio
 * device records them. Every Play or PlayOneShot adds a voice, and later changes to the source or
 * its mixer must reach voices already playing. Pauses come from the source or from the
 * application, and a voice runs only when neither holds it.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() { source.clip = Assets::LoadClip("background"); }

    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    const std::vector<Testing::FakeAudio::Voice>& voices = fake.audio->voices;
};

TEST_F(AudioTest, PlayingVoicesFollowTheSourceAndEveryGroupAboveIt) {
    AudioMixer mixer;
    source.output = mixer.AddGroup("Music", mixer.AddGroup("Master"));
    source.Play();
    source.PlayOneShot(source.clip, 0.5F);
    source.SetVolume(0.8F);
    // -20 dB is a factor of 0.1 and -6.0206 dB one of 0.5, so the first voice gets 0.8 * 0.5 * 0.1
    // = 0.04. The one-shot's own 0.5 halves that to 0.02.
    mixer.SetDecibels("Master", -20);
    mixer.SetDecibels("Music", -6.0206F);
    EXPECT_NEAR(voices.at(0).gain, 0.04, 1e-5);
    EXPECT_NEAR(voices.at(1).gain, 0.02, 1e-5);

    // Taken as full silence, not as the factor 0.0001; the clip goes on unheard.
    mixer.SetDecibels("Music", -80);
    EXPECT_EQ(voices.at(0).gain, 0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AClipLastsItsLengthWithoutThePauses) {
    source.Play();
    Wait(0.6);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // The end of the application's pause must not end the source's own.
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_TRUE(voices.at(0).paused);
    Wait(2);

    source.Unpause();
    app->SetPaused(true);
    EXPECT_TRUE(voices.at(0).paused);
    app->SetPaused(false);
    EXPECT_FALSE(voices.at(0).paused);
    // Played time is 0.6 + 0.3 = 0.9 s here and 1.1 s after the next wait, so a clip of about one
    // second ends between them. The two paused seconds do not count.
    Wait(0.3);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilItIsRestartedOrItsObjectGoes) {
    source.loop = true;
    source.Play();
    // Playing again replaces the first voice with a new one instead of adding to it.
    source.Play();
    Wait(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(voices.at(0).stopped);
    EXPECT_FALSE(voices.at(1).stopped);
    source.Owner().Destroy();
    EXPECT_TRUE(voices.at(1).stopped);
}

}  // namespace
}  // namespace Engine

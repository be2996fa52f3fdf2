/*
 * Mixes notes, as sums of decaying sine waves, into a buffer of stereo floats and packs it as a
 * WAV file. Play adds to what is already there and lengthens the buffer when needed. Reverberate
 * and Loop rework the whole buffer, so they belong after the last note. Samples may go beyond 1 on
 * the way, because Wav scales them all by the loudest.
 */
#include "bake/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int kChannels = 2;
constexpr double kBendSeconds = 0.03;
constexpr double kEchoTailSeconds = 1.6;
constexpr double kEchoFeedback = 0.76;
/// In frames; they share no factors, so the echoes never pile up.
constexpr std::array kEchoDelays{1427, 1637, 1871, 2089, 2311, 2543};
/// Quieter than the last bit of a sample.
constexpr float kSilence = 1e-5f;

std::size_t Frames(double seconds) {
    return std::lround(seconds * kSampleRate);
}

// Rises from 0 to 1 with no slope at either end, which keeps fades from clicking. Shares outside
// that range are clamped, so callers needn't check whether a fade is over.
double Smooth(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// Lowest byte first, as WAV wants it. A negative sample arrives in two's complement: -2 in two
// bytes becomes FE FF.
void Append(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

void Recording::Play(const Instrument& instrument, const Note& note) {
    // The release follows the note's own length: 0.5 s with a release of 0.2 s fills 0.7 s, or
    // 30870 frames.
    const double seconds = note.seconds + instrument.releaseSeconds;
    const auto first = Frames(note.startSeconds), count = Frames(seconds);
    samples.resize(std::max(samples.size(), (first + count) * kChannels));
    // Pan -1 gives the angle 0 and only the left channel, pan 0 gives both 0.707. The squares add
    // up to 1, so the loudness holds across the stereo field.
    const double angle = (note.pan + 1) * std::numbers::pi / 4;

    double phase = 0;
    for (std::size_t frame = 0; frame < count; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        const double semitones = instrument.bendSemitones * std::exp(-time / kBendSeconds);
        // The phase is summed frame by frame because the bend keeps changing the frequency.
        phase += 2 * std::numbers::pi * note.hertz * std::exp2(semitones / 12) / kSampleRate;
        double value = 0;
        for (const auto& [ratio, level, decaySeconds] : instrument.partials) {
            // A partial above half the sample rate would come out as a false, lower tone.
            if (ratio * note.hertz < kSampleRate / 2)
                value += level * std::exp(-time / decaySeconds) * std::sin(phase * ratio);
        }
        value *=
            note.level * Smooth(time / instrument.attackSeconds) * Smooth((seconds - time) / instrument.releaseSeconds);
        samples[(first + frame) * kChannels] += value * std::cos(angle);
        samples[(first + frame) * kChannels + 1] += value * std::sin(angle);
    }
}

void Recording::Reverberate(double level) {
    samples.resize(samples.size() + Frames(kEchoTailSeconds) * kChannels);
    // Every delay line reads this copy, as the echoes are added to the samples themselves.
    const auto dry = samples;
    for (std::size_t line = 0; line < kEchoDelays.size(); ++line) {
        std::vector<float> delayed(kEchoDelays[line]);
        float muffled = 0;
        for (std::size_t frame = 0; frame < dry.size() / kChannels; ++frame) {
            // A ring: the slot still holds what was put there one delay ago and is refilled below.
            auto& echo = delayed[frame % delayed.size()];
            // Moves only 40% of the way to the echo, which takes off the treble. What is fed back
            // passes here again, so later echoes are duller.
            muffled += 0.4f * (echo - muffled);
            const double secondsLeft = static_cast<double>(dry.size() / kChannels - frame) / kSampleRate;
            // Even lines sound on the left, odd ones on the right, and all fade out towards the
            // end of the buffer.
            samples[frame * kChannels + line % kChannels] += level * muffled * Smooth(secondsLeft / kEchoTailSeconds);
            echo = (dry[frame * kChannels] + dry[frame * kChannels + 1]) / kEchoDelays.size() + kEchoFeedback * muffled;
        }
    }
    while (!samples.empty() && std::abs(samples.back()) + std::abs(samples[samples.size() - 2]) < kSilence) {
        samples.resize(samples.size() - kChannels);
    }
}

void Recording::Loop(double seconds) {
    // Counted in samples and made of whole frames, so the remainder below keeps left on left: in a
    // loop of 4 s, or 352800 samples, number 352801 is added to number 1.
    const auto length = Frames(seconds) * kChannels;
    if (length == 0) throw std::invalid_argument("a loop needs a length");
    for (auto i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::string Recording::Wav(double peak) const {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::invalid_argument("the sound is silent");

    constexpr int kSampleBytes = 2;
    const auto dataBytes = samples.size() * kSampleBytes;
    std::string wav = "RIFF";
    // The size of all that follows this field: 36 more bytes of header and the samples.
    Append(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    Append(wav, 16, 4);
    Append(wav, 1, 2);  // Uncompressed.
    Append(wav, kChannels, 2);
    Append(wav, kSampleRate, 4);
    Append(wav, kSampleRate * kChannels * kSampleBytes, 4);
    Append(wav, kChannels * kSampleBytes, 2);
    Append(wav, 8 * kSampleBytes, 2);
    wav += "data";
    Append(wav, dataBytes, 4);
    // At a peak of 0.5 the loudest sample becomes 16384. The peak must not exceed 1, or samples
    // would overflow their 16 bits.
    for (float sample : samples) Append(wav, std::lround(sample / loudest * peak * INT16_MAX), kSampleBytes);
    return wav;
}

}  // namespace Bake

/*
 * Turns JSON scores into WAV files. The instruments are read once and shared by all scores. For
 * each score, the tracks are mixed into one Recording, which then gets its echoes and its loop if
 * the score asks for them, and is scaled to the score's peak. Mistakes in a step are reported with
 * the file and the step itself.
 */
#include "bake/sounds/score.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"
#include "bake/sounds/synth.h"

namespace Bake {
namespace {

using Instruments = std::map<std::string, Instrument>;

Instruments ParseInstruments(const Json& json) {
    Instruments instruments;
    for (const auto& [name, entry] : json.items()) {
        auto& instrument = instruments[name];
        instrument = {{}, entry.at("attack"), entry.at("release"), entry.value("bend", 0.0)};
        for (const auto& partial : entry.at("partials")) {
            instrument.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
        }
        // Recording::Play also divides by both times, so neither may be zero.
        if (instrument.attackSeconds <= 0 || instrument.releaseSeconds <= 0) {
            throw std::invalid_argument(name + " would click without an attack and a release");
        }
    }
    return instruments;
}

/// "A4" is 440 Hz; "F#5" and "Bb3" are a semitone up and down.
double Hertz(std::string_view pitch) {
    // The position in the string is the number of semitones above C, with dots in the places of
    // the black keys: C is 0, E is 4, A is 9.
    auto semitone = std::string_view("C.D.EF.G.A.B").find(pitch.front());
    if (semitone == pitch.npos || pitch.size() < 2) throw std::invalid_argument("not a pitch");
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = ParseNumber(pitch.substr(accidental ? 2 : 1));
    // "Bb3" is 11 - 1 - 9 = 1 semitone above A, one octave down: 440 * 2^(-1 + 1/12) = 233.08 Hz.
    // The cast matters, since the position is unsigned and notes below A would wrap around.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + accidental - 9) / 12.0);
}

/// A step is "C5", a chord "C4+E4" or the rest "-", with ":2" behind it to last two beats.
void PlayTrack(Recording& recording, const Json& track, const Instruments& instruments, double beatSeconds,
               const Path& file) {
    const std::string name = track.at("instrument");
    if (!instruments.contains(name)) throw SourceError(file, name, "unknown instrument");
    // Each track starts at zero, so tracks sound together. The lines of a track follow one
    // another, as the time isn't reset between them.
    double time = 0;
    for (const std::string line : track.at("notes")) {
        for (const auto& step : Split(line, " |")) {
            Blaming(file, step, [&] {
                // At half a second per beat, "C4+E4:2" gives two pitches that last one second.
                const auto parts = Split(step, ":");
                const double seconds = beatSeconds * (parts.size() > 1 ? ParseNumber(parts[1]) : 1);
                if (seconds <= 0) throw std::invalid_argument("has no length");
                // The rest "-" consists of a separator alone and leaves no pitch to play, so only
                // the time moves on.
                for (const auto& pitch : Split(parts.at(0), "+-")) {
                    recording.Play(instruments.at(name),
                                   {time, seconds, Hertz(pitch), track.value("level", 1.0), track.value("pan", 0.0)});
                }
                // Moves on after the whole chord, so that its notes start together.
                time += seconds;
            });
        }
    }
}

std::string Synthesise(const Path& file, const Instruments& instruments) {
    const auto score = ReadJson(file);
    const double beatSeconds = score.at("beatSeconds"), peak = score.at("peak");
    if (peak <= 0 || peak >= 1) throw SourceError(file, "peak", "must be between 0 and 1");
    Recording recording;
    for (const auto& track : score.at("tracks")) PlayTrack(recording, track, instruments, beatSeconds, file);
    // The echoes must come before the loop, which folds their tail onto the beginning. The other
    // way round, they would lengthen the finished loop.
    if (score.contains("reverb")) recording.Reverberate(score["reverb"]);
    if (score.contains("loopBeats")) recording.Loop(score["loopBeats"].get<double>() * beatSeconds);
    return recording.Wav(peak);
}

}  // namespace

void BakeSounds(const Path& folder, const Path& output) {
    const Path instrumentFile = folder / "instruments.json";
    const auto instruments = Blaming(instrumentFile, "", [&] { return ParseInstruments(ReadJson(instrumentFile)); });
    for (const auto& file : FilesIn(folder)) {
        if (file == instrumentFile) continue;
        WriteFile(output / "sounds" / file.filename().replace_extension(".wav"),
                  Blaming(file, "", [&] { return Synthesise(file, instruments); }));
    }
}

}  // namespace Bake

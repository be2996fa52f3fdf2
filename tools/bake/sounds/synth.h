#pragma once

#include <string>
#include <vector>

namespace Bake {

constexpr int kSampleRate = 44100;

/// A sum of sine waves that swell and die away.
struct Instrument {
    struct Partial {
        double ratio;  ///< To the note's frequency.
        double level;
        double decaySeconds;  ///< In which it falls to about a third.
    };
    std::vector<Partial> partials;
    double attackSeconds = 0;
    double releaseSeconds = 0;
    double bendSemitones = 0;  ///< How far off pitch a note starts, before it slides home.
};

struct Note {
    double startSeconds;
    double seconds;
    double hertz;
    double level;
    double pan;  ///< From -1, left, to 1.
};

/// A stereo recording that grows as notes are played into it.
class Recording {
public:
    void Play(const Instrument& instrument, const Note& note);

    /// Adds the echoes of a soft room.
    void Reverberate(double level);

    /// Folds all that sounds after `seconds` onto the beginning, so that the recording repeats without a seam.
    void Loop(double seconds);

    /// A 16-bit WAV file whose loudest sample is `peak` of full scale.
    std::string Wav(double peak) const;

private:
    std::vector<float> samples;  ///< Left and right in turn.
};

}  // namespace Bake

/*
 * Renders a described sound into samples. Read fills the fields from JSON, then Check validates
 * them and has ScoreLayer turn each layer into timed notes, and Render mixes those notes into one
 * buffer. The order matters: Render relies on the notes, on the checked ranges and, for a loop, on
 * the sample count that Check leaves behind. A sound that plays once gets its length from its
 * notes in Render, while a loop has a fixed length that its notes wrap around.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr double Pi = std::numbers::pi;
// The quiet point of a loop is looked for this far from its start; it stays well inside the first beat.
constexpr double QuietPointSearchSeconds = 0.02;
constexpr int LowestNote = 0;
constexpr int HighestNote = 127;
constexpr int ConcertPitchNote = 69;
constexpr double ConcertPitch = 440;

// Times are checked against the longest sound before they are counted; the clamp keeps any count in range anyway.
int ToSamples(double seconds) {
    double limited = std::clamp(seconds, 0.0, 2.0 * SoundRecipe::MaxLengthSeconds);
    // Rounds to the nearest sample instead of cutting off, so a time just below a whole sample
    // through floating-point error still lands on it.
    return static_cast<int>(std::nearbyint(limited * SoundRecipe::SampleRate));
}

// A small generator of our own, so that noise sounds the same on every machine.
class NoiseSource {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 is replaced by 1.
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 1) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The state runs from 1 to 4294967295, and dividing by half of that and subtracting 1
        // spreads it over about -1 to 1.
        return static_cast<float>(static_cast<double>(_state) / 2147483647.5 - 1.0);
    }

private:
    uint32_t _state;
};

// The correction that takes the corner off a jump in a saw or square wave, which would otherwise alias into a buzz.
double PolyBlep(double phase, double step) {
    // Just after the jump the correction goes from -1 up to 0 within one step; just before it,
    // below, from 0 up to 1. Added to a wave that jumps from -1 to 1, it makes both sides meet at
    // 0. A falling jump subtracts it. With a step of 0 neither branch is taken, so nothing is
    // divided by 0.
    if (phase < step) {
        double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double Fraction(double value) {
    return value - std::floor(value);
}

// Every wave starts at its phase 0 rising from zero, as a sine does, except the square, whose first half is high.
double Oscillate(Waveform wave, double phase, double step, NoiseSource& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * Pi * phase);
        case Waveform::Triangle:
            if (phase < 0.25) return 4 * phase;
            if (phase < 0.75) return 2 - 4 * phase;
            return 4 * phase - 4;
        case Waveform::Saw: {
            // The half turn puts the saw at 0 for phase 0 and moves its jump to phase 0.5, where
            // the correction has to follow it.
            double shifted = Fraction(phase + 0.5);
            return 2 * shifted - 1 - PolyBlep(shifted, step);
        }
        case Waveform::Square:
            // The square rises at phase 0 and falls at phase 0.5, so one correction is added and
            // the other, shifted by half a turn, is subtracted.
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(Fraction(phase + 0.5), step);
        case Waveform::Noise: return noise.Next();
    }
    return 0;
}

// Two one-pole stages in a row, whose states carry over from sample to sample. A filter must
// therefore see the samples of a single note, once each and in order.
class Filter {
public:
    Filter(const SoundFilter& filter)
        : _type(filter.type),
          _coefficient(filter.type == FilterType::None
                           ? 1.0
                           : 1.0 - std::exp(-2 * Pi * static_cast<double>(filter.cutoff) / SoundRecipe::SampleRate)) {}

    double Apply(double input) {
        switch (_type) {
            case FilterType::None: return input;
            case FilterType::LowPass: return Smooth(_second, Smooth(_first, input));
            case FilterType::HighPass: {
                // What the smoothing leaves out is the high part; the second stage does the same
                // to the result of the first.
                double once = input - Smooth(_first, input);
                return once - Smooth(_second, once);
            }
        }
        return input;
    }

private:
    double Smooth(double& state, double input) const {
        // Moves the state a fixed share of the way to the input. A higher cutoff brings the
        // coefficient closer to 1, and the state follows faster.
        state += _coefficient * (input - state);
        return state;
    }

    FilterType _type;
    double _coefficient;
    double _first = 0;
    double _second = 0;
};

// "C4" is middle C (note 60), "A4" 440 Hz; a sharp is '#', a flat 'b'.
bool TryParsePitch(std::string_view text, int& out) {
    // Semitones above C within one octave, in the order of the letters, so A is 9 and C is 0.
    static constexpr int letterNotes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length check makes it possible to read text[1] below, and every pitch needs at least a
    // letter and an octave digit.
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return false;
    int note = letterNotes[text[0] - 'A'];
    size_t next = 1;
    if (text[next] == '#') {
        ++note;
        ++next;
    } else if (text[next] == 'b') {
        --note;
        ++next;
    }
    int octave = 0;
    auto [end, error] = std::from_chars(text.data() + next, text.data() + text.size(), octave);
    // The whole rest must be the octave: "C4x" leaves characters over and "C#" leaves none to
    // read, so both fail.
    if (error != std::errc() || end != text.data() + text.size() || next == text.size()) return false;
    // C4 gives 12 * 5 + 0 = 60 and Bb5 gives 12 * 6 + 10 = 82. An accidental may cross the octave:
    // Cb4 is 59, the same note as B3.
    out = 12 * (octave + 1) + note;
    return out >= LowestNote && out <= HighestNote;
}

bool TryParseBeats(std::string_view text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan", so the value is tested as well as the parse.
    return error == std::errc() && end == text.data() + text.size() && out > 0 && std::isfinite(out);
}

double NoteFrequency(int note) {
    // Twelve notes double the frequency: note 69 gives 440 Hz, note 81 gives 880 Hz.
    return ConcertPitch * std::exp2((note - ConcertPitchNote) / 12.0);
}

}  // namespace

void SoundEnvelope::DescribeFields(Fields<SoundEnvelope>& fields) {
    fields.Add("attack", &SoundEnvelope::attack);
    fields.Add("decay", &SoundEnvelope::decay);
    fields.Add("sustain", &SoundEnvelope::sustain);
    fields.Add("release", &SoundEnvelope::release);
}

void SoundFilter::DescribeFields(Fields<SoundFilter>& fields) {
    fields.Add("type", &SoundFilter::type);
    fields.Add("cutoff", &SoundFilter::cutoff);
}

void SoundLayer::DescribeFields(Fields<SoundLayer>& fields) {
    fields.Add("wave", &SoundLayer::wave);
    fields.Add("frequency", &SoundLayer::frequency);
    fields.Add("duration", &SoundLayer::duration);
    fields.Add("melody", &SoundLayer::melody);
    fields.Add("start", &SoundLayer::start);
    fields.Add("sweep", &SoundLayer::sweep);
    fields.Add("legato", &SoundLayer::legato);
    fields.Add("gain", &SoundLayer::gain);
    fields.Add("envelope", &SoundLayer::envelope);
    fields.Add("filter", &SoundLayer::filter);
}

// Only these members come from content. The notes, the sample count and the samples are worked out
// from them by Check and Render.
void SoundRecipe::DescribeFields(Fields<SoundRecipe>& fields) {
    fields.Add("tempo", &SoundRecipe::_tempo);
    fields.Add("gain", &SoundRecipe::_gain);
    fields.Add("loop", &SoundRecipe::_loop);
    fields.Add("layers", &SoundRecipe::_layers);
}

SoundRecipe SoundRecipe::Read(const nlohmann::json& json, std::string_view file) {
    FieldContext context(std::string(file), "", "SoundRecipe");
    SoundRecipe recipe;
    ReadFields(json, recipe, context);
    recipe.Check(context);
    recipe.Render(context);
    return recipe;
}

// --- Checking --------------------------------------------------------------------------------------------------

void SoundRecipe::Check(FieldContext& context) {
    // Written as a negation so that NaN fails too; infinity needs its own test.
    if (!(_tempo > 0) || !std::isfinite(_tempo)) {
        FieldContext::Scope scope(context, "tempo");
        context.Fail(fmt::format("{} is not a tempo: beats a minute, more than 0", _tempo));
    }
    if (!(_gain >= 0) || !std::isfinite(_gain)) {
        FieldContext::Scope scope(context, "gain");
        context.Fail(fmt::format("{} is not a gain: it is 0 or more", _gain));
    }
    FieldContext::Scope layers(context, "layers");
    if (_layers.empty()) context.Fail("a sound needs at least one layer");
    double sequenceEnd = 0;
    for (size_t i = 0; i < _layers.size(); ++i) {
        FieldContext::Scope scope(context, i);
        CheckLayer(_layers[i], context);
        // ScoreLayer divides by the tempo and counts samples from the layer's times, so the tempo
        // and the layer are checked first.
        sequenceEnd = std::max(sequenceEnd, ScoreLayer(static_cast<int>(i), context));
    }
    double soundEnd = 0;
    for (const Note& note : _notes) {
        const SoundEnvelope& envelope = _layers[static_cast<size_t>(note.layer)].envelope;
        // A note sounds for its gate and then its release: a start at 0.5 s, a gate of 1 s and a
        // release of 0.2 s end at 1.7 s.
        soundEnd = std::max(soundEnd, static_cast<double>(note.start + note.gate) / SampleRate + envelope.release);
    }
    // A loop lasts as long as its sequences, and what rings on past the end is heard at the start; a sound that
    // plays once lasts until its last release has faded.
    double length = _loop ? sequenceEnd : soundEnd;
    if (length > MaxLengthSeconds)
        context.Fail(
            fmt::format("the sound lasts {:.1f} s, more than the {} s a sound may last", length, MaxLengthSeconds));
    // A loop needs at least one sample because RenderNote takes positions modulo this count. For a
    // sound that plays once it starts at 0 and Render raises it.
    _sampleCount = _loop ? std::max(ToSamples(length), 1) : 0;
}

void SoundRecipe::CheckLayer(const SoundLayer& layer, FieldContext& context) const {
    auto fail = [&](std::string_view field, std::string_view problem) {
        FieldContext::Scope scope(context, field);
        context.Fail(problem);
    };
    bool plainNote = layer.melody.empty();
    if (plainNote) {
        // Noise has no pitch, so its frequency is not checked.
        if (layer.wave != Waveform::Noise && !(layer.frequency > 0 && layer.frequency <= MaxFrequency))
            fail("frequency", fmt::format("{} Hz is not a frequency a note can have: more than 0, at most {}",
                                          layer.frequency, MaxFrequency));
        if (!(layer.duration > 0 && layer.duration <= MaxLengthSeconds))
            fail("duration", fmt::format("a layer without a melody plays one note and needs its duration, more "
                                         "than 0 s and at most {} s",
                                         MaxLengthSeconds));
    } else {
        if (layer.frequency != 0) fail("frequency", "a layer plays either a melody or one frequency, not both");
        if (layer.duration != 0)
            fail("duration", "a melody's notes are timed by the tempo; a layer with one has no duration");
    }
    if (!(layer.start >= 0 && layer.start <= MaxLengthSeconds))
        fail("start", fmt::format("a layer starts between 0 s and {} s", MaxLengthSeconds));
    // 96 semitones are 8 octaves, a factor of 256 between the first and the last frequency.
    if (!std::isfinite(layer.sweep) || std::abs(layer.sweep) > 96) fail("sweep", "a sweep is at most 96 semitones");
    if (!(layer.legato > 0 && layer.legato <= 1)) fail("legato", "legato is more than 0 and at most 1");
    if (!(layer.gain >= 0) || !std::isfinite(layer.gain)) fail("gain", "a gain is 0 or more");
    {
        // The scope lasts to the end of this block, so these failures are reported inside
        // "envelope" and the filter's are not.
        FieldContext::Scope envelope(context, "envelope");
        const SoundEnvelope& edges = layer.envelope;
        if (!(edges.attack >= MinEdgeSeconds && edges.attack <= MaxLengthSeconds))
            fail("attack", fmt::format("an attack lasts from {} s (a sharper start clicks) to {} s", MinEdgeSeconds,
                                       MaxLengthSeconds));
        if (!(edges.decay >= 0 && edges.decay <= MaxLengthSeconds))
            fail("decay", fmt::format("a decay lasts from 0 s to {} s", MaxLengthSeconds));
        if (!(edges.sustain >= 0 && edges.sustain <= 1)) fail("sustain", "a sustain level is between 0 and 1");
        if (!(edges.release >= MinEdgeSeconds && edges.release <= MaxLengthSeconds))
            fail("release", fmt::format("a release lasts from {} s (a sharper end clicks) to {} s", MinEdgeSeconds,
                                        MaxLengthSeconds));
    }
    if (layer.filter.type != FilterType::None && !(layer.filter.cutoff > 0 && layer.filter.cutoff <= MaxFrequency)) {
        FieldContext::Scope filter(context, "filter");
        fail("cutoff", fmt::format("a filter's cutoff is more than 0 Hz and at most {} Hz", MaxFrequency));
    }
}

// A melody is a line of steps: "C4/1 E4/0.5 r/0.5 C4+E4+G4/2". A step is a pitch, a chord of pitches joined by '+', or
// 'r' for a rest, and lasts the beats after its '/' (1 when there is none). '|' marks bars for the reader only.
double SoundRecipe::ScoreLayer(int index, FieldContext& context) {
    const SoundLayer& layer = _layers[static_cast<size_t>(index)];
    int start = ToSamples(layer.start);
    if (layer.melody.empty()) {
        _notes.push_back({index, start, std::max(ToSamples(layer.duration), 1), layer.frequency});
        return static_cast<double>(layer.start) + layer.duration;
    }
    FieldContext::Scope melody(context, "melody");
    // At a tempo of 120 a beat lasts 0.5 s.
    double beatSeconds = 60.0 / _tempo;
    double beat = 0;
    std::string_view rest = layer.melody;
    while (true) {
        size_t begin = rest.find_first_not_of(" \t\n|");
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        // find_first_of returns npos for the last step, and the minimum turns that into the rest
        // of the text.
        size_t end = std::min(rest.find_first_of(" \t\n|"), rest.size());
        std::string_view step = rest.substr(0, end);
        rest.remove_prefix(end);

        std::string_view pitches = step.substr(0, step.find('/'));
        double beats = 1;
        // The pitches are shorter than the step only if there is a '/', so "C4" keeps 1 beat while
        // "C4/" fails on its empty number.
        if (pitches.size() < step.size() && !TryParseBeats(step.substr(pitches.size() + 1), beats))
            context.Fail(fmt::format("\"{}\": the beats after '/' are a number more than 0", step));
        double seconds = beats * beatSeconds;
        if ((beat + beats) * beatSeconds > MaxLengthSeconds)
            context.Fail(fmt::format("the melody lasts more than the {} s a sound may last", MaxLengthSeconds));
        // A rest adds no note and only moves the beat on below.
        if (pitches != "r") {
            while (true) {
                // Takes one pitch of a chord per round. A trailing '+', as in "C4+", leaves an
                // empty pitch that fails to parse.
                size_t plus = std::min(pitches.find('+'), pitches.size());
                int note = 0;
                if (!TryParsePitch(pitches.substr(0, plus), note))
                    context.Fail(fmt::format("\"{}\": \"{}\" is not a pitch such as C4, F#3 or Bb5, or r for a rest",
                                             step, pitches.substr(0, plus)));
                // The start is counted from the beats so far, not by adding up rounded lengths, so
                // rounding does not pile up over a long melody. At tempo 120, the second step of
                // "C4/1 E4/0.5" starts 0.5 s into the layer and takes 0.25 s; with a legato of 0.8
                // its gate is 0.2 s.
                _notes.push_back({index, start + ToSamples(beat * beatSeconds),
                                  std::max(ToSamples(seconds * layer.legato), 1), NoteFrequency(note)});
                if (plus == pitches.size()) break;
                pitches.remove_prefix(plus + 1);
            }
        }
        beat += beats;
    }
    // Each step adds more than 0 beats, so 0 means the text held nothing but spaces and bars.
    if (beat == 0) context.Fail("a melody has at least one step");
    return static_cast<double>(layer.start) + beat * beatSeconds;
}

// --- Rendering -------------------------------------------------------------------------------------------------

void SoundRecipe::Render(FieldContext& context) {
    if (!_loop) {
        for (const Note& note : _notes) {
            const SoundEnvelope& envelope = _layers[static_cast<size_t>(note.layer)].envelope;
            // The last sample of a release has a place of its own, hence the 1: a start at 0, a
            // gate of 100 and a release of 50 fill places 0 to 150, which is 151 samples.
            _sampleCount = std::max(_sampleCount, note.start + note.gate + ToSamples(envelope.release) + 1);
        }
    }
    _samples.assign(static_cast<size_t>(_sampleCount), 0.0f);
    for (const Note& note : _notes) RenderNote(note, _samples);

    // The peak is taken after all notes are added, since notes that are fine alone can go past
    // full scale together.
    float peak = 0;
    for (float sample : _samples) peak = std::max(peak, std::abs(sample));
    if (peak > 1) {
        FieldContext::Scope scope(context, "gain");
        context.Fail(fmt::format("the mix peaks at {:.2f} of full scale and would clip: lower the gains", peak));
    }
    // Comes last because turning the buffer earlier would shift the places at which RenderNote
    // puts the notes.
    if (_loop) StartAtQuietPoint();
}

// The envelope rises from 0 at the note's first sample and falls back to 0 at its last, so a sound that plays once
// begins and ends in silence. In a loop the note's samples go round the circle.
void SoundRecipe::RenderNote(const Note& note, std::vector<float>& mix) const {
    const SoundLayer& layer = _layers[static_cast<size_t>(note.layer)];
    const SoundEnvelope& envelope = layer.envelope;
    // The attack and the release are divisors below, so they are at least 1. The decay may be 0,
    // because its branch is then never reached.
    int attack = std::max(ToSamples(envelope.attack), 1);
    int decay = ToSamples(envelope.decay);
    int release = std::max(ToSamples(envelope.release), 1);
    double sustain = envelope.sustain;
    // The level while the note is held. With an attack of 100, a decay of 200 and a sustain of
    // 0.5, sample 50 is at 0.5, sample 200 at 0.75, and from sample 300 on it stays at 0.5.
    auto heldLevel = [&](int i) {
        if (i < attack) return static_cast<double>(i) / attack;
        if (i < attack + decay) return 1 - (1 - sustain) * (i - attack) / decay;
        return sustain;
    };
    // The release starts from the level the note has reached, not from the sustain. A gate of 50
    // within an attack of 100 falls from 0.5, so there is no jump.
    double releaseFrom = heldLevel(note.gate);
    int last = note.gate + release;
    double sweepOctaves = layer.sweep / 12.0;
    double gain = static_cast<double>(layer.gain) * _gain;

    // The seed depends only on the layer's place and the note's start, so rendering a recipe again
    // gives the same noise, while later notes of a layer start from another seed.
    NoiseSource noise(static_cast<uint32_t>(note.layer + 1) * 2654435761u + static_cast<uint32_t>(note.start));
    Filter filter(layer.filter);
    double phase = 0;
    auto count = static_cast<int64_t>(mix.size());
    for (int i = 0; i <= last; ++i) {
        double level = i < note.gate ? heldLevel(i) : releaseFrom * (1 - static_cast<double>(i - note.gate) / release);
        // The sweep runs over the whole note, release included: 12 semitones go from the note's
        // frequency to twice that at the last sample.
        double frequency = note.frequency * std::exp2(sweepOctaves * i / last);
        // Half a turn per sample is the highest frequency that samples can hold; it also keeps the
        // two ranges in PolyBlep from overlapping.
        double step = std::min(frequency / SampleRate, 0.5);
        // The envelope comes after the filter, so whatever still rings in the filter fades to 0
        // with the note.
        double value = filter.Apply(Oscillate(layer.wave, phase, step, noise)) * level * gain;
        // The phase is added up step by step, so a sweep changes the pitch without breaking the
        // wave.
        phase = Fraction(phase + step);
        int64_t at = note.start + i;
        // A note may go round more than once: in a loop of 1000 samples, places 1030 and 2030 both
        // add to place 30.
        if (_loop) at %= count;
        if (at < count) mix[static_cast<size_t>(at)] += static_cast<float>(value);
    }
}

// Turns the loop so that playback begins near zero and does not click. No sample is lost and their
// order round the circle stays the same, so only the starting place moves.
void SoundRecipe::StartAtQuietPoint() {
    // A loop shorter than the search time is searched as a whole.
    size_t window = std::min(_samples.size(), static_cast<size_t>(ToSamples(QuietPointSearchSeconds)));
    size_t quietest = 0;
    for (size_t i = 1; i < window; ++i) {
        // The strict comparison keeps the earliest of equally quiet samples, so a loop that begins
        // at exactly 0 is not moved.
        if (std::abs(_samples[i]) < std::abs(_samples[quietest])) quietest = i;
    }
    std::rotate(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(quietest), _samples.end());
}

}  // namespace Engine

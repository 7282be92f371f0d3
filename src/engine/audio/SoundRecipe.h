#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"

// How a sound is described in content/sounds/<name>.json and rendered into samples when it loads: layers of
// oscillators, each with an envelope, an optional filter and either one note or a melody, mixed and scaled. A recipe
// that loops (a tune) is rendered as a circle: what rings past its end is heard at its start, and the samples begin
// at a quiet point, so the loop has no seam. content/sounds/README.md is the format's description for authors.
// Every problem is a `ContentError` naming the file and the field.
namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, LowPass, HighPass };

template <>
struct EnumNames<Waveform> {
    static constexpr std::pair<Waveform, std::string_view> members[] = {{Waveform::Sine, "sine"},
                                                                        {Waveform::Triangle, "triangle"},
                                                                        {Waveform::Square, "square"},
                                                                        {Waveform::Saw, "saw"},
                                                                        {Waveform::Noise, "noise"}};
};

template <>
struct EnumNames<FilterType> {
    static constexpr std::pair<FilterType, std::string_view> members[] = {
        {FilterType::None, "none"}, {FilterType::LowPass, "lowPass"}, {FilterType::HighPass, "highPass"}};
};

// Level over a note's life, in seconds and a sustain fraction. Attack and release are never shorter than a few
// milliseconds: a sharper edge is heard as a click.
struct SoundEnvelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.08f;

    static void DescribeFields(Fields<SoundEnvelope>& fields);
};

// Two one-pole stages (12 dB an octave) above or below `cutoff` Hz.
struct SoundFilter {
    FilterType type = FilterType::None;
    float cutoff = 0;

    static void DescribeFields(Fields<SoundFilter>& fields);
};

// One voice of the mix. It plays one note of `frequency` Hz held for `duration` seconds, or a `melody` timed by the
// recipe's tempo; never both.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 0;
    float duration = 0;
    std::string melody;
    float start = 0;      // seconds from the start of the sound
    float sweep = 0;      // semitones the pitch glides over each note's sounding length
    float legato = 0.9f;  // the part of a melody step for which its note is held
    float gain = 0.5f;
    SoundEnvelope envelope;
    SoundFilter filter;

    static void DescribeFields(Fields<SoundLayer>& fields);
};

class SoundRecipe {
public:
    static constexpr int SampleRate = 44100;
    static constexpr float MinEdgeSeconds = 0.002f;
    static constexpr float MaxLengthSeconds = 60;
    static constexpr float MaxFrequency = 20000;

    // Reads and checks a recipe; `file` names it in messages ("content/sounds/Coin.json").
    [[nodiscard]] static SoundRecipe Read(const nlohmann::json& json, std::string_view file);

    [[nodiscard]] bool IsLooping() const { return _loop; }
    [[nodiscard]] int GetSampleCount() const { return _sampleCount; }

    // The mixed samples, -1..1. A recipe whose mix would go past full scale was refused by `Read`.
    [[nodiscard]] const std::vector<float>& GetSamples() const { return _samples; }

    static void DescribeFields(Fields<SoundRecipe>& fields);

private:
    // A note as rendered: in samples from the start of the sound.
    struct Note {
        int layer;
        int start;
        int gate;  // samples held before the release begins
        double frequency;
    };

    void Check(FieldContext& context);
    void CheckLayer(const SoundLayer& layer, FieldContext& context) const;
    // Adds the notes of one layer; returns where its sequence ends, in seconds.
    double ScoreLayer(int index, FieldContext& context);
    void Render(FieldContext& context);
    void RenderNote(const Note& note, std::vector<float>& mix) const;
    // Turns the circle of a loop so that it begins at its quietest sample near the start.
    void StartAtQuietPoint();

    float _tempo = 120;  // beats a minute
    float _gain = 1;
    bool _loop = false;
    std::vector<SoundLayer> _layers;

    std::vector<Note> _notes;
    int _sampleCount = 0;
    std::vector<float> _samples;
};

}  // namespace Engine

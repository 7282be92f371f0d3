#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Operations.h"

// A piece of animation that an animator's state plays: curves that move transforms below the animated object, and
// events that call named operations on its components when playback passes their time. A clip is an asset, one JSON
// file under content/animations/ (a reference without an ending means ".json"), shared by every state and animator
// that plays it:
//     {"length": 0.6, "loop": false,
//      "curves": [{"path": "Body/ArmL", "property": "LocalRotation", "interpolation": "Smooth",
//                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [-90, 0, 0]}]}],
//      "events": [{"time": 0.3, "operation": "Hit"}, {"time": 0.1, "operation": "PlaySound", "argument": "Swing"}]}
// "length" defaults to the time of the last key or event; "interpolation" to Linear; an event's "argument" is a
// string or a number. "loop" is how the states that play the clip repeat it unless they say otherwise.
// A loaded clip never changes.
namespace Engine {

struct AnimationEvent {
    float time = 0;
    std::string operation;
    OperationArgument argument;
};

class AnimationClip {
public:
    // Puts the events in time order. Throws `ArgumentOutOfRangeError` when the length is not above 0, or an event
    // lies outside the clip or names no operation.
    AnimationClip(std::string path, float length, bool loop, std::vector<AnimationCurve> curves,
                  std::vector<AnimationEvent> events);

    // The file's path under content/, for messages.
    [[nodiscard]] const std::string& GetPath() const { return _path; }
    // Seconds.
    [[nodiscard]] float GetLength() const { return _length; }
    [[nodiscard]] bool IsLooping() const { return _loop; }
    [[nodiscard]] std::span<const AnimationCurve> GetCurves() const { return _curves; }
    // In time order; events at the same time keep the order of the file.
    [[nodiscard]] std::span<const AnimationEvent> GetEvents() const { return _events; }

private:
    std::string _path;
    float _length;
    bool _loop;
    std::vector<AnimationCurve> _curves;
    std::vector<AnimationEvent> _events;
};

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<AnimationClip> {
    static constexpr std::string_view Extension = ".json";
    // Throws `ContentError` naming the file and the field.
    static std::shared_ptr<const AnimationClip> Load(std::string_view relativePath);
};

}  // namespace Engine

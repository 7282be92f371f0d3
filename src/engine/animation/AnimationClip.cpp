/*
 * Loads an animation clip from JSON in two stages: the field readers fill plain records, then
 * `Load` turns these into curves and events and hands them to the clip's constructor. The
 * constructor checks the length and the events and puts the events in time order, so clips built
 * in code obey the same rules. Range errors from building a curve or the clip are caught in `Load`
 * and reported through the `FieldContext`, which is given the file's display name.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

// An event's argument as the file writes it: a string or a number.
struct ArgumentRecord {
    OperationArgument value;
};

}  // namespace

// This stands outside the unnamed namespace because a specialization must be declared in a
// namespace enclosing the template, and ahead of `EventRecord`, whose fields use it.
template <>
struct FieldReader<ArgumentRecord> {
    static void Read(const nlohmann::json& json, ArgumentRecord& out, FieldContext& context) {
        if (json.is_string()) {
            // Only the member that fits the JSON type is written; the other keeps the value it had
            // before.
            out.value.text = json.get_ref<const std::string&>();
        } else if (json.is_number()) {
            FieldReader<float>::Read(json, out.value.number, context);
        } else {
            context.FailExpected("a string or a number", json);
        }
    }
};

namespace {

struct KeyRecord {
    float time = 0;
    glm::vec3 value{0};

    static void DescribeFields(Fields<KeyRecord>& fields) {
        fields.Add("time", &KeyRecord::time);
        fields.Add("value", &KeyRecord::value);
    }
};

struct CurveRecord {
    std::string path;
    CurveProperty property = CurveProperty::LocalPosition;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<KeyRecord> keys;

    static void DescribeFields(Fields<CurveRecord>& fields) {
        fields.Add("path", &CurveRecord::path);
        fields.Add("property", &CurveRecord::property);
        fields.Add("interpolation", &CurveRecord::interpolation);
        fields.Add("keys", &CurveRecord::keys);
    }
};

struct EventRecord {
    float time = 0;
    std::string operation;
    ArgumentRecord argument;

    static void DescribeFields(Fields<EventRecord>& fields) {
        fields.Add("time", &EventRecord::time);
        fields.Add("operation", &EventRecord::operation);
        fields.Add("argument", &EventRecord::argument);
    }
};

struct ClipRecord {
    // JSON has no NaN, so NaN means the file gave no length.
    float length = std::numeric_limits<float>::quiet_NaN();
    bool loop = false;
    std::vector<CurveRecord> curves;
    std::vector<EventRecord> events;

    static void DescribeFields(Fields<ClipRecord>& fields) {
        fields.Add("length", &ClipRecord::length);
        fields.Add("loop", &ClipRecord::loop);
        fields.Add("curves", &ClipRecord::curves);
        fields.Add("events", &ClipRecord::events);
    }
};

AnimationCurve MakeCurve(const CurveRecord& record) {
    std::vector<CurveKey> keys;
    keys.reserve(record.keys.size());
    for (const KeyRecord& key : record.keys) keys.push_back({key.time, key.value});
    return AnimationCurve(record.path, record.property, record.interpolation, keys);
}

}  // namespace

AnimationClip::AnimationClip(std::string path, float length, bool loop, std::vector<AnimationCurve> curves,
                             std::vector<AnimationEvent> events)
    : _path(std::move(path)), _length(length), _loop(loop), _curves(std::move(curves)), _events(std::move(events)) {
    // The negated test also refuses NaN, for which every ordered comparison is false, along with 0
    // and negative lengths.
    if (!(_length > 0)) throw ArgumentOutOfRangeError("a clip's length must be above 0");
    for (const AnimationEvent& event : _events) {
        if (event.time < 0 || event.time > _length)
            throw ArgumentOutOfRangeError(fmt::format("the event \"{}\" at {} s lies outside the clip's {} s",
                                                      event.operation, event.time, _length));
        if (event.operation.empty()) throw ArgumentOutOfRangeError("an event needs the name of an operation");
    }
    // Into time order, keeping the file's order among equal times; a clip has a handful of events.
    for (size_t i = 1; i < _events.size(); ++i) {
        // The strict comparison stops at an equal time: 0.5, 0.2, 0.5 becomes 0.2 and then the two
        // 0.5 events in their file order.
        for (size_t j = i; j > 0 && _events[j - 1].time > _events[j].time; --j) std::swap(_events[j - 1], _events[j]);
    }
}

std::shared_ptr<const AnimationClip> AssetLoader<AnimationClip>::Load(std::string_view relativePath) {
    nlohmann::json json = ContentFile::ReadJson(relativePath);
    FieldContext context(ContentFile::GetDisplayName(relativePath), "", "AnimationClip");
    ClipRecord record;
    ReadFields(json, record, context);

    // The latest curve end or event time, used when the file gives no length. With no curves and
    // no events it stays 0, which the constructor refuses.
    float end = 0;
    std::vector<AnimationCurve> curves;
    curves.reserve(record.curves.size());
    for (size_t i = 0; i < record.curves.size(); ++i) {
        FieldContext::Scope member(context, "curves");
        FieldContext::Scope element(context, i);
        try {
            curves.push_back(MakeCurve(record.curves[i]));
        } catch (const ArgumentOutOfRangeError& error) {
            // `Fail` has to leave by an exception, since the statement after the block reads
            // `curves.back()` as the curve just added. Both scopes are still alive here.
            context.Fail(error.what());
        }
        end = std::max(end, curves.back().GetEndTime());
    }
    std::vector<AnimationEvent> events;
    events.reserve(record.events.size());
    for (EventRecord& event : record.events) {
        end = std::max(end, event.time);
        events.push_back({event.time, std::move(event.operation), std::move(event.argument.value)});
    }

    // Curves ending at 1.2 and an event at 1.5 give a length of 1.5. A length from the file wins
    // even when shorter: with 1.0 that event makes the constructor raise, while the curves' ends
    // are not checked against it.
    float length = std::isnan(record.length) ? end : record.length;
    try {
        return std::make_shared<AnimationClip>(std::string(relativePath), length, record.loop, std::move(curves),
                                               std::move(events));
    } catch (const ArgumentOutOfRangeError& error) {
        context.Fail(error.what());
    }
}

}  // namespace Engine

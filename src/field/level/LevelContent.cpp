/*
 * Turns a level's JSON text into typed element records. Control runs from TryParse to TryRead,
 * which hands each list to ReadList together with a reader for one element, and those readers are
 * built from small helpers that each check one field. A helper that meets a bad value throws
 * ElementProblem; ReadList, or TryRead for the single head office, catches it, logs one line and
 * goes on. Nothing is kept between calls: the result goes into the caller's LevelContent.
 */
#include "field/level/LevelContent.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldReader.h"
#include "engine/core/TypeKey.h"
#include "framework/core/DebugSystem.h"

namespace Gameplay {

namespace {

constexpr std::string_view HeadOfficeKey = "HeadOffice";

// What is wrong with one element; it ends the reading of that element alone.
class ElementProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reference points into `element`, so it is valid only while the parsed JSON lives. A key
// present with null counts as found and fails later, at the caller's type check.
const nlohmann::json& Member(const nlohmann::json& element, std::string_view key) {
    auto found = element.find(key);
    if (found == element.end()) throw ElementProblem(fmt::format("it has no {}", key));
    return *found;
}

std::string ReadString(const nlohmann::json& element, std::string_view key) {
    const nlohmann::json& value = Member(element, key);
    if (!value.is_string()) throw ElementProblem(fmt::format("its {} is not a text", key));
    return value.get<std::string>();
}

float ReadNumber(const nlohmann::json& object, std::string_view key, std::string_view owner) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        throw ElementProblem(fmt::format("its {} has no number {}", owner, key));
    auto number = found->get<float>();
    // A JSON number can fit a double and still be too large for a float: 1e39 passes the type
    // check but becomes infinity here, since a float ends near 3.4e38.
    if (!std::isfinite(number))
        throw ElementProblem(fmt::format("its {} {} {} is out of range", owner, key, found->dump()));
    return number;
}

glm::vec3 ReadPosition(const nlohmann::json& element) {
    const nlohmann::json& value = Member(element, "Position");
    if (!value.is_object()) throw ElementProblem("its Position is not an object of x, y and z");
    return {ReadNumber(value, "x", "Position"), ReadNumber(value, "y", "Position"), ReadNumber(value, "z", "Position")};
}

glm::quat ReadRotation(const nlohmann::json& element) {
    const nlohmann::json& value = Member(element, "Rotation");
    if (!value.is_object()) throw ElementProblem("its Rotation is not an object of x, y, z and w");
    // The glm constructor takes w first, although the file format names it last.
    glm::quat rotation(ReadNumber(value, "w", "Rotation"), ReadNumber(value, "x", "Rotation"),
                       ReadNumber(value, "y", "Rotation"), ReadNumber(value, "z", "Rotation"));
    float length = glm::length(rotation);
    // A zero length would make the division below give NaN. The file need not hold a unit
    // quaternion: x, y, z, w of 0, 0, 0, 2 has length 2 and becomes 0, 0, 0, 1.
    if (!(length > 0)) throw ElementProblem("its Rotation is no rotation (all four numbers are 0)");
    return rotation / length;
}

// The parser stores whole numbers without a minus sign as unsigned and negative ones as signed, so
// each kind is compared in its own type. Reading both as int64_t would turn 18446744073709551615
// into -1 and let it pass. 3000000000 is refused as above 2147483647, and 2.0 is refused because
// it is stored as a floating-point number.
int32_t ReadInt(const nlohmann::json& value, std::string_view what) {
    if (!value.is_number_integer()) throw ElementProblem(fmt::format("its {} is not a whole number", what));
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw ElementProblem(fmt::format("its {} {} is out of range", what, value.dump()));
    } else {
        auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            throw ElementProblem(fmt::format("its {} {} is out of range", what, value.dump()));
    }
    return value.get<int32_t>();
}

int ReadTier(const nlohmann::json& element) {
    int tier = ReadInt(Member(element, "Tier"), "Tier");
    if (tier < 1) throw ElementProblem(fmt::format("its Tier {} is below 1", tier));
    return tier;
}

template <Engine::NamedEnum E>
E ToMember(const nlohmann::json& value, std::string_view what) {
    auto member = static_cast<E>(ReadInt(value, what));
    if (Engine::GetEnumName(member).empty())
        throw ElementProblem(fmt::format("its {} {} is no {}", what, value.dump(),
                                         Engine::Detail::GetShortTypeName(Engine::GetTypeName<E>())));
    return member;
}

template <Engine::NamedEnum E>
E ReadMember(const nlohmann::json& element, std::string_view key) {
    return ToMember<E>(Member(element, key), key);
}

template <Engine::NamedEnum E>
std::vector<E> ReadMembers(const nlohmann::json& element, std::string_view key) {
    const nlohmann::json& value = Member(element, key);
    if (!value.is_array()) throw ElementProblem(fmt::format("its {} is not a list", key));
    std::vector<E> members;
    members.reserve(value.size());
    // Messages name the entry by its place, such as CardOpened[2]. One bad entry throws out of the
    // loop, so the whole element is dropped rather than kept with a shorter list.
    for (size_t i = 0; i < value.size(); ++i) members.push_back(ToMember<E>(value[i], fmt::format("{}[{}]", key, i)));
    return members;
}

// Looking up a key in a JSON value that is not an object just finds nothing, so without this check
// an element such as 5 would be reported as having no Guid.
void RequireObject(const nlohmann::json& element) {
    if (!element.is_object()) throw ElementProblem("it is not an object");
}

EnvironmentElement ReadEnvironment(const nlohmann::json& json) {
    RequireObject(json);
    EnvironmentElement element;
    element.Guid = ReadString(json, "Guid");
    element.Position = ReadPosition(json);
    element.Rotation = ReadRotation(json);
    return element;
}

EnemyElement ReadEnemy(const nlohmann::json& json) {
    RequireObject(json);
    EnemyElement element;
    element.Guid = ReadString(json, "Guid");
    element.Position = ReadPosition(json);
    element.Tier = ReadTier(json);
    element.RewardType = ReadMember<RewardForKillType>(json, "RewardType");
    element.ChestType = ReadMember<ChestType>(json, "ChestType");
    // When the key is absent the id keeps its empty default. When it is present its value must be
    // a text, so an explicit null drops the enemy.
    if (json.contains("TutorialId")) element.TutorialId = ReadString(json, "TutorialId");
    return element;
}

HeadOfficeElement ReadHeadOffice(const nlohmann::json& json) {
    RequireObject(json);
    HeadOfficeElement element;
    element.Guid = ReadString(json, "Guid");
    element.Position = ReadPosition(json);
    return element;
}

MineElement ReadMine(const nlohmann::json& json) {
    RequireObject(json);
    MineElement element;
    element.Guid = ReadString(json, "Guid");
    element.Position = ReadPosition(json);
    element.Tier = ReadTier(json);
    element.ResourceType = ReadMember<SpecialResourceType>(json, "ResourceType");
    element.ChestType = ReadMember<ChestType>(json, "ChestType");
    element.CardNeededType = ReadMember<CardType>(json, "CardNeededType");
    // This goes through ReadInt and not ReadTier, so the lower bound of 1 does not apply here.
    element.CardNeededTier = ReadInt(Member(json, "CardNeededTier"), "CardNeededTier");
    element.CardOpened = ReadMembers<CardType>(json, "CardOpened");
    return element;
}

BuildingElement ReadBuilding(const nlohmann::json& json) {
    RequireObject(json);
    BuildingElement element;
    element.Guid = ReadString(json, "Guid");
    element.Position = ReadPosition(json);
    element.Tier = ReadTier(json);
    element.CardOpened = ReadMembers<CardType>(json, "CardOpened");
    element.ChestType = ReadMember<ChestType>(json, "ChestType");
    return element;
}

// Reads every element of one list, leaving out and reporting those that cannot be read.
template <class Element, class Read>
void ReadList(const nlohmann::json& root, std::string_view key, std::string_view source, Read read,
              std::vector<Element>& out) {
    auto found = root.find(key);
    if (found == root.end() || !found->is_array()) {
        Brennic::DebugSystem::LogError(
            fmt::format("[Level] - {}: the list {} is missing; the level has none", source, key));
        return;
    }
    for (size_t i = 0; i < found->size(); ++i) {
        int index = static_cast<int>(i);
        try {
            Element element = read((*found)[i]);
            // The index is the place in the file, which differs from the place in `out` once an
            // element has been skipped: if Enemies[1] is bad, Enemies[2] lands at position 1 of
            // `out` and keeps Index 2.
            element.Index = index;
            out.push_back(std::move(element));
        } catch (const ElementProblem& problem) {
            LogSkippedElement(source, DescribeElement(key, index), problem.what());
        }
    }
}

}  // namespace

std::string DescribeElement(std::string_view list, int index) {
    return fmt::format("{}[{}]", list, index);
}

void LogSkippedElement(std::string_view source, std::string_view element, std::string_view problem) {
    Brennic::DebugSystem::LogError(fmt::format("[Level] - {}: {} is skipped: {}", source, element, problem));
}

bool LevelContent::TryParse(std::string_view text, std::string_view source, LevelContent& out) {
    // The last argument turns off the parser's exceptions, so broken text gives a discarded value
    // to test for. In that case `out` stays as it was, since only TryRead clears it.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Brennic::DebugSystem::LogError(
            fmt::format("[Level] - {}: the level content is not JSON; the level has no content", source));
        return false;
    }
    return TryRead(json, source, out);
}

bool LevelContent::TryRead(const nlohmann::json& json, std::string_view source, LevelContent& out) {
    // Clearing first keeps a reused `out` from carrying over earlier elements, also when the root
    // turns out not to be an object.
    out = {};
    if (!json.is_object()) {
        Brennic::DebugSystem::LogError(
            fmt::format("[Level] - {}: the level content is not an object; the level has no content", source));
        return false;
    }
    ReadList(json, "Environments", source, ReadEnvironment, out.Environments);
    ReadList(json, "Enemies", source, ReadEnemy, out.Enemies);
    auto headOffice = json.find(HeadOfficeKey);
    // A missing key and an explicit null are treated alike. Neither stops the reading, and the
    // result is still true, so callers must check the optional.
    if (headOffice == json.end() || headOffice->is_null()) {
        Brennic::DebugSystem::LogError(fmt::format("[Level] - {}: the level has no head office", source));
    } else {
        try {
            out.HeadOffice = ReadHeadOffice(*headOffice);
        } catch (const ElementProblem& problem) {
            LogSkippedElement(source, HeadOfficeKey, problem.what());
        }
    }
    ReadList(json, "Mines", source, ReadMine, out.Mines);
    ReadList(json, "Buildings", source, ReadBuilding, out.Buildings);
    return true;
}

}  // namespace Gameplay

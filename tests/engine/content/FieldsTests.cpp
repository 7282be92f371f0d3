/*
 * Checks how JSON settings become C++ structs and what happens when the JSON is wrong. A struct
 * lists its fields in DescribeFields, TryLoadSettings reads a file under Settings into an object
 * the caller owns, and mistakes surface as a ContentError with the file and field path. The probe
 * types cover the built-in field kinds plus an enum and a reader defined here. The last test goes
 * through SettingsCache instead, which needs its types registered first and hands out one shared
 * object for a type.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Fields.h"
#include "engine/content/SettingsCache.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

enum class Rarity { Common, Rare, Epic };

// Money as content writes it: a decimal string with cents, read by a reader that the engine does not know.
struct Money {
    // Whole cents, so "12.34" is held exactly as 1234.
    int64_t cents = 0;
    bool operator==(const Money&) const = default;
};

}  // namespace

// An explicit specialization must sit in a namespace that encloses its primary template, so the
// unnamed namespace closes before these two and opens again after them.
template <>
struct EnumNames<Rarity> {
    static constexpr std::pair<Rarity, std::string_view> members[] = {
        {Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}, {Rarity::Epic, "Epic"}};
};

template <>
struct FieldReader<Money> {
    // Splits the text at the first dot and requires exactly two characters after it. For "12.34"
    // the dot is at 2 and the size is 5, so 5 - 2 = 3 passes and the result is 12 * 100 + 34 =
    // 1234. For "12.3" the difference is 2, which fails. Both failure calls have to throw, because
    // the lines below them rely on a string and a valid dot.
    static void Read(const nlohmann::json& json, Money& out, FieldContext& context) {
        if (!json.is_string()) context.FailExpected("an amount such as \"12.34\"", json);
        const auto& text = json.get_ref<const std::string&>();
        auto dot = text.find('.');
        if (dot == std::string::npos || text.size() - dot != 3) context.Fail("an amount needs two decimals");
        out.cents = std::stoll(text.substr(0, dot)) * 100 + std::stoll(text.substr(dot + 1));
    }
};

namespace {

struct Limits {
    int min = 0;
    int max = 0;
    static void DescribeFields(Fields<Limits>& fields) {
        fields.Add("min", &Limits::min);
        fields.Add("max", &Limits::max);
    }
};

struct Reward {
    std::string item;
    // A reward that leaves out its count gets 1, which the "gem" entry of the loading test relies
    // on.
    int count = 1;
    Rarity rarity = Rarity::Common;
    static void DescribeFields(Fields<Reward>& fields) {
        fields.Add("item", &Reward::item);
        fields.Add("count", &Reward::count);
        fields.Add("rarity", &Reward::rarity);
    }
};

struct ProbeSettings {
    bool enabled = false;
    // The narrow and unsigned types are here for their limits: the error cases expect 300 to be
    // refused for this field and -1 for the next.
    int8_t small = 0;
    uint32_t big = 0;
    int64_t huge = 0;
    float speed = 1.5f;
    double precise = 0;
    std::string title = "untitled";
    Rarity rarity = Rarity::Common;
    // Same type as rarity, but the content gives it as a number, so both spellings of an enum are
    // covered.
    Rarity numbered = Rarity::Common;
    glm::vec2 range{0};
    glm::vec3 offset{0};
    glm::vec4 color{1};
    // The glm constructor takes w first, so this is the identity rotation. The content sets this
    // field from three Euler angles and the next one from named x, y, z and w.
    glm::quat turn{1, 0, 0, 0};
    glm::quat raw{1, 0, 0, 0};
    std::vector<int> tiers;
    std::vector<Reward> rewards;
    Limits limits{5, 9};  // what the owner sets stays where the content is silent
    Money price;
    AssetRef<Template> prefab;
    AssetRef<TextAsset> notes;
    Ref<SceneObject> anchor;  // settings have no objects to refer to
    // This field and the next are described but left out of the JSON, so a reader that reset
    // silent fields would change them.
    float untouched = 7;
    std::string untouchedText = "keep";

    // The strings are the JSON keys and also the names that appear in errors. A key that is not
    // registered here is refused as an unknown field, so a new member needs its line before
    // content can set it.
    static void DescribeFields(Fields<ProbeSettings>& fields) {
        fields.Add("enabled", &ProbeSettings::enabled);
        fields.Add("small", &ProbeSettings::small);
        fields.Add("big", &ProbeSettings::big);
        fields.Add("huge", &ProbeSettings::huge);
        fields.Add("speed", &ProbeSettings::speed);
        fields.Add("precise", &ProbeSettings::precise);
        fields.Add("title", &ProbeSettings::title);
        fields.Add("rarity", &ProbeSettings::rarity);
        fields.Add("numbered", &ProbeSettings::numbered);
        fields.Add("range", &ProbeSettings::range);
        fields.Add("offset", &ProbeSettings::offset);
        fields.Add("color", &ProbeSettings::color);
        fields.Add("turn", &ProbeSettings::turn);
        fields.Add("raw", &ProbeSettings::raw);
        fields.Add("tiers", &ProbeSettings::tiers);
        fields.Add("rewards", &ProbeSettings::rewards);
        fields.Add("limits", &ProbeSettings::limits);
        fields.Add("price", &ProbeSettings::price);
        fields.Add("prefab", &ProbeSettings::prefab);
        fields.Add("notes", &ProbeSettings::notes);
        fields.Add("anchor", &ProbeSettings::anchor);
        fields.Add("untouched", &ProbeSettings::untouched);
        fields.Add("untouchedText", &ProbeSettings::untouchedText);
    }
};

// A family of settings sharing one base's fields.
struct BaseSettings {
    int level = 0;
    // A template because the fields object belongs to the derived type. A pointer to a base member
    // converts to a pointer to a member of the derived type, so one description serves the whole
    // family.
    template <class T>
    static void DescribeBase(Fields<T>& fields) {
        fields.Add("level", &BaseSettings::level);
    }
};

struct DerivedSettings : BaseSettings {
    std::string name;
    static void DescribeFields(Fields<DerivedSettings>& fields) {
        // Without this call "level" would be an unknown field in the derived type's files.
        DescribeBase(fields);
        fields.Add("name", &DerivedSettings::name);
    }
};

class FieldsTests : public ContentTest {
protected:
    // Asset references are checked while the settings are read, so the files they name must exist
    // before a probe that mentions them is loaded.
    void SetUp() override {
        Write("templates/unit.json", R"({"name": "Unit"})");
        Write("texts/notes.txt", "Notes");
    }
};

TEST_F(FieldsTests, EveryFieldKindLoadsAndSilentFieldsKeepTheirDefaults) {
    // Several values sit on an edge: -128 and 4294967295 are the limits of their types,
    // -9007199254740993 is one past what a double holds exactly and would change if it were read
    // through one, and 2.0 in an integer list counts as a whole number.
    Write("Settings/Probe.json", R"({
        "enabled": true, "small": -128, "big": 4294967295, "huge": -9007199254740993, "speed": 2.25,
        "precise": 0.1, "title": "Gate", "rarity": "Epic", "numbered": 1,
        "range": {"x": 10, "y": 20}, "offset": [1, 2, 3], "color": [0.5, 0.25, 0, 1],
        "turn": [0, 90, 30], "raw": {"x": 0, "y": 0, "z": 1, "w": 0},
        "tiers": [1, 2.0, 3], "rewards": [{"item": "coin", "count": 5}, {"item": "gem", "rarity": "Rare"}],
        "limits": {"max": 20}, "price": "12.34", "prefab": "templates/unit", "notes": "texts/notes"
    })");
    ProbeSettings settings;
    ASSERT_TRUE(TryLoadSettings("Probe", settings));

    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.small, -128);
    EXPECT_EQ(settings.big, 4294967295u);
    EXPECT_EQ(settings.huge, -9007199254740993);
    EXPECT_FLOAT_EQ(settings.speed, 2.25f);
    EXPECT_DOUBLE_EQ(settings.precise, 0.1);
    EXPECT_EQ(settings.title, "Gate");
    EXPECT_EQ(settings.rarity, Rarity::Epic);
    // The number 1 is the value of the second member, Rare.
    EXPECT_EQ(settings.numbered, Rarity::Rare);
    EXPECT_EQ(settings.range, glm::vec2(10, 20));
    EXPECT_EQ(settings.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(settings.color, glm::vec4(0.5f, 0.25f, 0, 1));
    // Written as w, x, y, z, this is the z = 1 of the content.
    EXPECT_EQ(settings.raw, glm::quat(0, 0, 0, 1));
    EXPECT_EQ(settings.tiers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(settings.rewards.size(), 2u);
    EXPECT_EQ(settings.rewards[0].item, "coin");
    EXPECT_EQ(settings.rewards[0].count, 5);
    EXPECT_EQ(settings.rewards[1].count, 1);
    EXPECT_EQ(settings.rewards[1].rarity, Rarity::Rare);
    // The content gives only max, so min keeps the 5 set by the owning struct: nested objects are
    // merged into the existing value, not replaced.
    EXPECT_EQ(settings.limits.min, 5);
    EXPECT_EQ(settings.limits.max, 20);
    EXPECT_EQ(settings.price, Money{1234});
    EXPECT_EQ(settings.prefab.GetPath(), "templates/unit");
    // For this asset the identifier is the file name without its folder or extension, while the
    // path keeps the folder.
    EXPECT_EQ(settings.prefab.GetGuid(), "unit");
    EXPECT_EQ(settings.prefab.LoadNow()->GetRootName(), "Unit");
    EXPECT_EQ(settings.notes.GetPath(), "texts/notes");
    EXPECT_FLOAT_EQ(settings.untouched, 7);
    EXPECT_EQ(settings.untouchedText, "keep");

    // Euler angles in degrees turn as the transform's do.
    Scene& scene = application.Get().GetScenes().CreateScene("Test");
    Transform& transform = scene.CreateObject("x").GetTransform();
    transform.SetLocalEulerAngles({0, 90, 30});
    glm::quat expected = transform.GetLocalRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of comparing components.
    EXPECT_NEAR(glm::abs(glm::dot(settings.turn, expected)), 1.0f, 1e-6f);
}

// Absence is an ordinary result here, reported by the return value: the object keeps its defaults
// and nothing is logged as an error.
TEST_F(FieldsTests, AMissingSettingsFileIsFalseAndNoError) {
    ProbeSettings settings;
    EXPECT_FALSE(TryLoadSettings("Absent", settings));
    EXPECT_EQ(settings.title, "untitled");
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(FieldsTests, ABaseTypeSharesItsFieldsWithItsFamily) {
    Write("Settings/Derived.json", R"({"level": 4, "name": "Tower"})");
    DerivedSettings settings;
    ASSERT_TRUE(TryLoadSettings("Derived", settings));
    EXPECT_EQ(settings.level, 4);
    EXPECT_EQ(settings.name, "Tower");
}

TEST_F(FieldsTests, AWrongFieldIsOneErrorNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each entry is wrong in one place. The expected text starts with the settings type, then
    // follows the path down to the fault, with dots for members and brackets for list positions,
    // as in rewards[0].colour. The loop puts the file name in front.
    const Case cases[] = {
        {R"({"speed": "x"})", "ProbeSettings.speed: expected a number, found \"x\""},
        {R"({"sped": 1})", "ProbeSettings.sped: unknown field"},
        {R"({"enabled": 1})", "ProbeSettings.enabled: expected true or false, found 1"},
        {R"({"small": 300})", "ProbeSettings.small: 300 is out of range (-128 to 127)"},
        {R"({"big": -1})", "ProbeSettings.big: -1 is out of range (0 to 4294967295)"},
        {R"({"tiers": [1, 2.5]})", "ProbeSettings.tiers[1]: expected a whole number, found 2.5"},
        {R"({"rarity": "Legendary"})",
         "ProbeSettings.rarity: unknown member \"Legendary\" of Rarity (Common, Rare, Epic)"},
        {R"({"rarity": true})", "ProbeSettings.rarity: expected a member name or a number, found true"},
        {R"({"rewards": [{"item": "a", "colour": 1}]})", "ProbeSettings.rewards[0].colour: unknown field"},
        {R"({"limits": {"max": "many"}})", "ProbeSettings.limits.max: expected a whole number, found \"many\""},
        {R"({"offset": [1, 2]})", "ProbeSettings.offset: expected an array of 3 numbers, or {x, y, z}, found [1,2]"},
        {R"({"range": {"x": 1, "z": 2}})",
         "ProbeSettings.range: expected an array of 2 numbers, or {x, y}, found {\"x\":1,\"z\":2}"},
        {R"({"turn": [1, 2, 3, 4]})",
         "ProbeSettings.turn: expected an array of 3 angles in degrees, or {x, y, z, w}, found [1,2,3,4]"},
        {R"({"price": "12.3"})", "ProbeSettings.price: an amount needs two decimals"},
        {R"({"prefab": "templates/none"})", "ProbeSettings.prefab: there is no asset \"templates/none\""},
        {R"({"prefab": "../outside"})", "ProbeSettings.prefab: \"../outside\" is not a path inside the content folder"},
        {R"({"anchor": "Canvas"})",
         "ProbeSettings.anchor: only a field of an object in a template or scene can refer to objects"},
        {R"([1])", "ProbeSettings: expected an object, found [1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The same file is overwritten for each case, which works because TryLoadSettings reads it
        // afresh on each call.
        Write("Settings/Probe.json", c.json);
        ProbeSettings settings;
        EXPECT_EQ(GetContentError([&] { static_cast<void>(TryLoadSettings("Probe", settings)); }),
                  std::string("content/Settings/Probe.json: ") + c.problem);
    }
}

TEST_F(FieldsTests, BrokenJsonNamesTheFileAndLine) {
    // The colon is missing after "title", which is on the third line of the text.
    Write("Settings/Probe.json", "{\n  \"speed\": 1,\n  \"title\" \"x\"\n}");
    ProbeSettings settings;
    // Only the start is compared, since the column and the wording after it depend on the JSON
    // parser.
    EXPECT_THAT(GetContentError([&] { static_cast<void>(TryLoadSettings("Probe", settings)); }),
                ::testing::StartsWith("content/Settings/Probe.json: line 3, column"));
}

TEST_F(FieldsTests, SettingsCacheReadsARegisteredTypeOnceAndKeepsDefaultsWithoutAFile) {
    GetTypes().RegisterSettings<ProbeSettings>("Probe");
    GetTypes().RegisterSettings<DerivedSettings>("Derived");
    Write("Settings/Probe.json", R"({"title": "first"})");
    auto& cache = application.Get().GetStatic<SettingsCache>();
    const ProbeSettings& settings = cache.Get<ProbeSettings>();
    EXPECT_EQ(settings.title, "first");
    // The file changes after the first read, yet the cache must return the same object with the
    // old text. Code that holds the reference therefore sees neither a move nor a reload.
    Write("Settings/Probe.json", R"({"title": "second"})");
    EXPECT_EQ(&cache.Get<ProbeSettings>(), &settings);
    EXPECT_EQ(cache.Get<ProbeSettings>().title, "first");

    // A registered type without a file still yields a usable object with its defaults, and the log
    // says that the file is absent.
    EXPECT_EQ(cache.Get<DerivedSettings>().level, 0);
    EXPECT_TRUE(application.GetLog().Contains("content/Settings/Derived.json does not exist"));
    // A settings type belongs to one file name, so registering it again under another is refused.
    EXPECT_THROW(GetTypes().RegisterSettings<ProbeSettings>("Other"), InvalidOperationError);
}

}  // namespace
}  // namespace Engine

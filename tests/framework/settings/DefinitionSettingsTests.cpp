/*
 * Pins down how the settings assets that hold lists of named rows relate to the enumerations whose
 * members bear the same names. Some tests build rows or settings objects in place and call the
 * validators, Save and the lookups on them directly. Others start a TestApplication on a content
 * folder and take the loaded assets through GetInstance. Lookups report a miss to the
 * application's log, so the test that reads those messages creates the application first and
 * clears the log before the calls it judges. The last test runs on the game's own content folder,
 * found by walking up from the working directory.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/events/GlobalEventType.h"
#include "framework/settings/GlobalEventsSettings.h"
#include "framework/settings/ProgressSettings.h"
#include "framework/settings/ResourcesSystemSettings.h"
#include "framework/settings/RewardsSystemSettings.h"
#include "support/fixtures/TestApplication.h"

namespace Brennic {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the rows and any repeated names, so comparing the result checks order and
// count as well as spelling.
std::vector<std::string> NamesOf(const std::vector<GlobalEventElement>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.name);
    return names;
}

std::vector<std::string> NamesOf(const std::vector<ResourceElement>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.name);
    return names;
}

// The expected numbers are written out instead of computed, so a change to the hash or to a
// member's spelling fails here. One name gives one value in whichever enumeration it stands:
// SoftCurrency is -991291731 both as a resource and as a reward.
TEST(DefinitionSettingsTests, MembersAreValuedByTheHashOfTheirNamesInEveryEnumeration) {
    EXPECT_EQ(static_cast<int32_t>(ResourceType::ProgressLevel), 122894187);
    EXPECT_EQ(static_cast<int32_t>(ResourceType::Xp), 1543969286);
    EXPECT_EQ(static_cast<int32_t>(ResourceType::SoftCurrency), -991291731);
    EXPECT_EQ(static_cast<int32_t>(RewardType::SoftCurrency), -991291731);
    EXPECT_EQ(static_cast<int32_t>(RewardType::HardCurrency), static_cast<int32_t>(ResourceType::HardCurrency));
    // None is the exception to the hash rule: it is 0, which the shipped-assets test relies on to
    // leave it out.
    EXPECT_EQ(static_cast<int32_t>(GameFeatureType::None), 0);
    EXPECT_EQ(DescribeMember(GameFeatureType::Shop), "Shop");
}

TEST(DefinitionSettingsTests, OnlyAnAsciiLetterFollowedByLettersAndDigitsIsAMemberName) {
    struct Case {
        std::string name;
        bool valid;
    };
    // A single letter is enough, while a leading digit, an underscore, a space or an empty name is
    // refused. "Щит" consists of letters, but not ASCII ones, and "Ab\n" fails on its last
    // character alone, so the whole string has to match.
    const Case cases[] = {{"A1", true},   {"a", true},    {"SoftCurrency", true}, {"1A", false},
                          {"A_B", false}, {"A B", false}, {"   ", false},         {"", false},
                          {"Щит", false}, {"Ab\n", false}};
    for (const Case& c : cases) {
        // The name under test comes second, after a valid one, so a check that stopped at the
        // first row would be caught.
        std::vector<GlobalEventElement> rows{GlobalEventElement("Valid"), GlobalEventElement(c.name)};
        EXPECT_EQ(GlobalEventsSettings::ValidateStringsBase(rows, [](auto& row) { return row.name; }), c.valid)
            << '"' << c.name << '"';
    }
    // An empty list passes, since no row in it breaks the rule.
    EXPECT_TRUE(GlobalEventsSettings::ValidateStringsBase(std::vector<GlobalEventElement>{},
                                                          [](auto& row) { return row.name; }));
}

TEST(DefinitionSettingsTests, ANameListedTwiceFailsTheDuplicateCheckButCaseTellsNamesApart) {
    auto check = [](std::vector<std::string> names) {
        std::vector<ResourceElement> rows;
        for (auto& name : names) rows.emplace_back(name);
        // The key is a view into the row's own string. The lambda must take the row by reference,
        // because a view into a by-value copy would dangle as soon as the lambda returned.
        return ResourcesSystemSettings::ValidateDuplicateBase(rows,
                                                              [](auto& row) { return std::string_view(row.name); });
    };
    EXPECT_TRUE(check({}));
    EXPECT_TRUE(check({"Xp", "xp", "XP"}));
    // The repeated name is not next to its twin, so comparing neighbours would not be enough to
    // find it.
    EXPECT_FALSE(check({"Xp", "Gold", "Xp"}));
}

TEST(DefinitionSettingsTests, ValidateAllHoldsOnlyForAnEditedAssetWhoseListsAllPass) {
    struct Case {
        const char* asset;
        std::function<bool(bool edited, bool broken)> validate;
    };
    // Each asset, edited or not, with its list made valid or broken in the way named.
    const Case cases[] = {
        {"GlobalEventsSettings (duplicate)",
         [](bool edited, bool broken) {
             GlobalEventsSettings settings;
             // A new GlobalEventsSettings already holds an XPChanged row, so appending one more
             // makes the duplicate.
             if (broken) settings.events.emplace_back("XPChanged");
             if (edited) settings.ValueChanged();
             return settings.ValidateAll();
         }},
        {"ResourcesSystemSettings (bad name)",
         [](bool edited, bool broken) {
             ResourcesSystemSettings settings;
             settings.elements.emplace_back(broken ? "Soft Currency" : "SoftCurrency");
             if (edited) settings.ValueChanged();
             return settings.ValidateAll();
         }},
        {"RewardsSystemSettings (bad name)",
         [](bool edited, bool broken) {
             RewardsSystemSettings settings;
             // The valid variant leaves the second row's resource at its zero value and its sprite
             // empty and still has to pass, so ValidateAll judges the name here and not whether
             // the row is filled in.
             settings.rewards = {{"SoftCurrency", ResourceType::SoftCurrency, ""}, {broken ? "" : "Hard", {}, ""}};
             if (edited) settings.ValueChanged();
             return settings.ValidateAll();
         }},
        {"ProgressSettings (duplicate)",
         [](bool edited, bool broken) {
             ProgressSettings settings;
             // The two Cards rows differ in their level, 1 against 2, and still count as
             // duplicates: the name alone decides.
             settings.featureSettings = {{"Cards", "", 1}, {broken ? "Cards" : "Shop", "", 2}};
             if (edited) settings.ValueChanged();
             return settings.ValidateAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // A sound list that was not marked by ValueChanged also gives false, so a false result
        // does not by itself mean that a row is bad.
        EXPECT_FALSE(c.validate(false, false)) << "not edited";
        EXPECT_TRUE(c.validate(true, false));
        // Edited as well as broken, so that the failure can come only from the list and not from
        // the missing edit.
        EXPECT_FALSE(c.validate(true, true));
    }
}

TEST(DefinitionSettingsTests, NewAssetsHoldTheProgressRowsAndSaveAppendsOnlyTheMissingOnes) {
    EXPECT_THAT(NamesOf(GlobalEventsSettings().events), ElementsAre("ProgressLevelChanged", "XPChanged"));
    EXPECT_THAT(NamesOf(ResourcesSystemSettings().elements), ElementsAre("ProgressLevel", "Xp"));

    GlobalEventsSettings events;
    // One of the two progress rows is present and the other is missing. Save must leave the
    // existing rows where they are and put ProgressLevelChanged at the end, not in its default
    // place at the front.
    events.events = {GlobalEventElement("OpenShop"), GlobalEventElement("XPChanged")};
    events.Save();
    EXPECT_THAT(NamesOf(events.events), ElementsAre("OpenShop", "XPChanged", "ProgressLevelChanged"));
    // A second Save finds nothing missing and must not append again.
    events.Save();
    EXPECT_EQ(events.events.size(), 3u);

    ResourcesSystemSettings resources;
    // Starting from no rows at all, Save restores both in their default order.
    resources.elements.clear();
    resources.Save();
    EXPECT_THAT(NamesOf(resources.elements), ElementsAre("ProgressLevel", "Xp"));
}

TEST(DefinitionSettingsTests, LookupsTakeTheFirstMatchingRowAndNameWhatTheyMiss) {
    Testing::TestApplication app;
    RewardsSystemSettings rewards;
    // Two rows share a name but differ in resource and sprite, so the results below show which row
    // was taken. The lookups accept such a list; finding duplicates is left to validation.
    rewards.rewards = {{"HardCurrency", ResourceType::HardCurrency, "sprites/banknote"},
                       {"HardCurrency", ResourceType::SoftCurrency, "sprites/coin"}};
    // Drops whatever was logged before this point, so the empty log below speaks for the two
    // successful lookups alone.
    app.GetLog().Clear();
    EXPECT_EQ(rewards.GetResourceType(RewardType::HardCurrency), ResourceType::HardCurrency);
    EXPECT_EQ(rewards.GetSprite(RewardType::HardCurrency), "sprites/banknote");
    EXPECT_THAT(app.GetLog().GetLines(), IsEmpty());

    // A miss returns None or an empty string and logs one error, in call order. A value with no
    // named member, such as 12, appears in the message as its number.
    EXPECT_EQ(rewards.GetResourceType(RewardType::UpgradeCurrency), ResourceType::None);
    EXPECT_EQ(rewards.GetSprite(RewardType::None), "");
    EXPECT_EQ(rewards.GetSprite(static_cast<RewardType>(12)), "");
    EXPECT_THAT(app.GetLog().GetErrors(),
                ElementsAre("[RewardsSystemSettings] - A Reward with the UpgradeCurrency type was not found",
                            "[RewardsSystemSettings] - A Reward with the None type was not found",
                            "[RewardsSystemSettings] - A Reward with the 12 type was not found"));

    ProgressSettings progress;
    progress.featureSettings = {{"Shop", "Chests for sale", 2}};
    app.GetLog().Clear();
    // ASSERT stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(progress.GetFeatureSetting(GameFeatureType::Shop), nullptr);
    EXPECT_EQ(progress.GetFeatureSetting(GameFeatureType::Shop)->progressLevelRequired, 2);
    EXPECT_EQ(progress.GetFeatureSetting(GameFeatureType::Cards), nullptr);
    EXPECT_THAT(app.GetLog().GetErrors(), ElementsAre("[ProgressSettings] - Не найдена фича типа Cards!"));
}

TEST(DefinitionSettingsTests, ProgressSettingsAreReadFromTheirFile) {
    Testing::ScratchFolder content;
    // The file is written before the application is started on this folder.
    content.Write("Settings/ProgressSettings.json", R"({
        "UseXP": true, "OpenLevelsWithXP": true, "ClearXPAfterEachLevel": false,
        "levelSettings": [{"XpRequired": 100}, {"XpRequired": 200}],
        "featureSettings": [{"Name": "Cards", "Description": "Collection", "ProgressLevelRequired": 3}]})");
    Testing::TestApplication app(content.GetPath());
    const ProgressSettings* settings = ProgressSettings::GetInstance();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->useXP);
    EXPECT_TRUE(settings->openLevelsWithXP);
    EXPECT_FALSE(settings->clearXPAfterEachLevel);
    ASSERT_EQ(settings->levelSettings.size(), 2u);
    // The second entry is read, which also shows that the levels keep their order in the file.
    EXPECT_EQ(settings->levelSettings[1].xpRequired, 200);
    ASSERT_EQ(settings->featureSettings.size(), 1u);
    EXPECT_EQ(settings->featureSettings[0].description, "Collection");
    EXPECT_EQ(settings->featureSettings[0].progressLevelRequired, 3);
    // Loading does not count as an edit, so ValidateAll on a freshly loaded asset needs
    // ValueChanged first.
    EXPECT_FALSE(settings->valueChanged);
}

// The game's content folder: beside the test program (the build links it there), or above it.
std::filesystem::path FindGameContent() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        // Looks for one known file rather than a folder called content, so an unrelated folder of
        // that name is passed over.
        if (std::filesystem::is_regular_file(folder / "content/Settings/RewardsSystemSettings.json"))
            return folder / "content";
        // The parent of a root folder is the root itself, so the path never becomes empty and the
        // loop would not end without this. From /a/b it tries /a/b, /a and /, then stops.
        if (folder == folder.parent_path()) break;
    }
    return {};
}

// The member lists in code are the ones the game uses; the shipped assets must list the same names, valid ones,
// and give every reward a value of its own name and a picture that exists.
TEST(DefinitionSettingsShippedTests, TheGamesDefinitionAssetsMatchTheirEnumerations) {
    std::filesystem::path content = FindGameContent();
    ASSERT_FALSE(content.empty()) << "the game's content folder is not found";
    Testing::TestApplication app(content);

    GlobalEventsSettings* events = GlobalEventsSettings::GetInstance();
    ResourcesSystemSettings* resources = ResourcesSystemSettings::GetInstance();
    RewardsSystemSettings* rewards = RewardsSystemSettings::GetInstance();
    ProgressSettings* progress = ProgressSettings::GetInstance();
    // All four are checked together because each is dereferenced below.
    ASSERT_TRUE(events && resources && rewards && progress);

    auto namesOf = [](auto members) {
        std::vector<std::string> names;
        for (const auto& [value, name] : members) {
            if (static_cast<int32_t>(value) != 0) names.emplace_back(name);
        }
        return names;
    };
    // Comparing vectors makes order count too: the asset's rows must follow the order in which
    // GetMembers yields the names.
    EXPECT_EQ(NamesOf(events->events), namesOf(GetMembers<GlobalEventType>()));
    EXPECT_EQ(NamesOf(resources->elements), namesOf(GetMembers<ResourceType>()));
    for (const auto& [type, name] : GetMembers<RewardType>()) {
        if (type == RewardType::None) continue;
        SCOPED_TRACE(name);
        // Reward and resource are different enumerations, so they are compared by member name. A
        // missing row gives ResourceType::None and fails here as well.
        EXPECT_EQ(DescribeMember(rewards->GetResourceType(type)), name);
        std::string sprite = rewards->GetSprite(type);
        // Rows store the sprite path without its extension: "sprites/coin" is looked up as
        // sprites/coin.svg under the content folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(content / (sprite + ".svg"))) << sprite;
    }
    for (const auto& [feature, name] : GetMembers<GameFeatureType>()) {
        if (feature != GameFeatureType::None) EXPECT_NE(progress->GetFeatureSetting(feature), nullptr) << name;
    }
    // Loaded assets are not marked as edited, and ValidateAll would return false for them whatever
    // their lists hold.
    events->ValueChanged();
    resources->ValueChanged();
    rewards->ValueChanged();
    progress->ValueChanged();
    EXPECT_TRUE(events->ValidateAll());
    EXPECT_TRUE(resources->ValidateAll());
    EXPECT_TRUE(rewards->ValidateAll());
    EXPECT_TRUE(progress->ValidateAll());
    // Checked last, so that it also covers the errors that loading, the lookups and the validation
    // may have logged.
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Brennic

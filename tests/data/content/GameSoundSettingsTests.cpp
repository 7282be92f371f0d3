/*
 * Checks how sound settings resolve rows that repeat or are incomplete. `Load` writes the JSON to
 * a probe file and reads it back, so the parsing is tested along with the lookups. Repeated delay
 * rows and repeated unit rows are settled by the last one, but inside one unit's override list the
 * first match decides.
 */
#include <gtest/gtest.h>

#include "ContentSettingsFixture.h"
#include "data/content/GameSoundSettings.h"

namespace Gameplay {
namespace {

using GameSoundSettingsTests = ContentSettingsTest;
using Brennic::Sound;

TEST_F(GameSoundSettingsTests, ASoundIsSpacedByItsLastRowAndWithoutOneNotAtAll) {
    auto sounds = Load<GameSoundSettings>(R"({"_delays": [
        {"Sound": "UnitDeath", "Delay": 0.5}, {"Sound": "ZombieIdle", "Delay": 4}, {"Sound": "UnitDeath", "Delay": 2},
        {"Sound": "UnitMerge"}]})");

    EXPECT_FLOAT_EQ(sounds.GetSoundDelay(Sound::ZombieIdle), 4);
    // UnitDeath has two rows, 0.5 and then 2, and the later one counts.
    EXPECT_FLOAT_EQ(sounds.GetSoundDelay(Sound::UnitDeath), 2);
    EXPECT_FLOAT_EQ(sounds.GetSoundDelay(Sound::UnitMerge), 1);  // a row's own default
    // No row at all means no spacing, unlike a row that merely leaves out its delay, which gives
    // 1.
    EXPECT_FLOAT_EQ(sounds.GetSoundDelay(Sound::ZombieDamage), 0);
    EXPECT_FLOAT_EQ(GameSoundSettings().GetSoundDelay(Sound::ZombieIdle), 0);
}

// An override of None ends the search and keeps the sound asked for: the second UnitDeath entry of
// BeatsAround is not used.
TEST_F(GameSoundSettingsTests, AUnitKindPlaysItsFirstOverrideOfASoundUnlessThatSaysNone) {
    auto sounds = Load<GameSoundSettings>(R"({"_unitSounds": [
        {"UnitType": "Supporter", "Overrides": [{"Origin": "UnitDamage", "Override": "UnitAttackGun"}]},
        {"UnitType": "BeatsAround", "Overrides": [
            {"Origin": "UnitAttackHammer", "Override": "UnitAttackAxe"},
            {"Origin": "UnitAttackHammer", "Override": "UnitAttackGun"},
            {"Origin": "UnitDeath", "Override": "None"},
            {"Origin": "UnitDeath", "Override": "UnitDamage"}]},
        {"UnitType": "Supporter", "Overrides": [{"Origin": "UnitDamage", "Override": "UnitDamageFemale"}]},
        {"UnitType": "BeatsForward"}]})");

    struct Case {
        UnitType type;
        Sound asked;
        Sound played;
    };
    const Case cases[] = {
        {UnitType::BeatsAround, Sound::UnitAttackHammer, Sound::UnitAttackAxe},
        {UnitType::BeatsAround, Sound::UnitDeath, Sound::UnitDeath},  // the first override says None
        {UnitType::BeatsAround, Sound::UnitDamage, Sound::UnitDamage},
        {UnitType::Supporter, Sound::UnitDamage, Sound::UnitDamageFemale},  // the later row of the kind
        {UnitType::BeatsForward, Sound::UnitDamage, Sound::UnitDamage},
        {UnitType::MeleeWithSplash, Sound::UnitAttackHammer, Sound::UnitAttackHammer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Brennic::DescribeMember(c.type) + " " + Brennic::DescribeMember(c.asked));
        // Whatever finds no override comes back unchanged, whether the unit's row lacks that
        // sound, has no override list (BeatsForward) or does not exist (MeleeWithSplash).
        EXPECT_EQ(sounds.GetUnitSoundForType(c.type, c.asked), c.played);
    }
}

}  // namespace
}  // namespace Gameplay

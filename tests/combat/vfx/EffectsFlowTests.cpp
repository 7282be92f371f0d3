// The field's effects and the tune in the real game: a parcel lands and bursts open, two units merge, a level
// changes, each seen from the effects' parent of the game scene.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/vfx/VfxParent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "framework/sound/SoundSystem.h"
#include "loop/gameplay/GameLoopFlow.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

constexpr float Near = 1e-3f;

class EffectsFlowTests : public GameLoopFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    EffectsFlowTests() : GameLoopFlow(Player::SeenEveryLesson) {}

    [[nodiscard]] Gameplay::VfxParent& GetVfxParent() {
        Engine::Container* game = GameProbe(driver.GetApplication()).FindGameContainer();
        Engine::SceneObject* parent = game ? game->GetObject().GetScene()->FindObject("VfxParent") : nullptr;
        if (!parent) throw std::runtime_error("The game scene has no VfxParent");
        return *parent->GetComponent<Gameplay::VfxParent>();
    }
    // The effects of that kind playing now.
    [[nodiscard]] std::vector<Engine::SceneObject*> Playing(const std::string& kind) {
        std::vector<Engine::SceneObject*> playing;
        for (const auto& copy : GetVfxParent().GetObject().GetChildren()) {
            if (copy->IsActiveSelf() && (kind.empty() || copy->GetName() == kind)) playing.push_back(copy.get());
        }
        return playing;
    }
    // Runs frames until an effect of the kind plays at the cell, lifted by the parent's offset.
    void ExpectBurstAt(const std::string& kind, int column, int row) {
        glm::vec3 expected =
            Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({column, row}).GetTransform().GetPosition() +
            GetVfxParent().GetOffset();
        auto burstHere = [&] {
            for (Engine::SceneObject* effect : Playing(kind)) {
                if (glm::distance(effect->GetTransform().GetPosition(), expected) < Near) return true;
            }
            return false;
        };
        RunFramesUntil(burstHere);
        ASSERT_TRUE(burstHere()) << kind << " at " << column << " " << row;
        ParticleSystem* particles = Playing(kind).front()->GetComponent<Engine::ParticleSystem>();
        EXPECT_TRUE(particles->IsPlaying()) << kind;
    }

    // The music source of the kept sound object.
    [[nodiscard]] Engine::AudioSource& GetMusicSource() {
        for (Engine::Scene* scene : driver.GetApplication().GetScenes().GetScenes()) {
            if (Engine::SceneObject* sound = scene->FindObject("Sound"))
                return *sound->FindChild("Music")->GetComponent<Engine::AudioSource>();
        }
        throw std::runtime_error("No scene holds the sound object");
    }

    // A picture of the field a moment into the burst, saved to look at.
    void Picture(const std::string& name) {
        Do("wait 0.12");
        Do("shot " + (std::filesystem::path(::testing::TempDir()) / ("gridfront-vfx-game-" + name + ".png")).string());
    }

    using ParticleSystem = Engine::ParticleSystem;
};

TEST_F(EffectsFlowTests, AParcelLandsInAPuffAndBurstsOpenAndTwoUnitsMergeInSparklesWhereTheyStand) {
    StartWithCoins(1000);
    Do("click BuyUnitButton");
    ExpectBurstAt("CreateSpawner", 7, 3);
    Picture("landing");
    Do("wait 0.5");
    Do("tap 7 3");
    ExpectBurstAt("ExplosionSpawner", 7, 3);
    Picture("opening");
    Do("wait 0.5");
    BuyUnitAt(8, 3);
    Do("drag 8 3 7 3");
    ExpectBurstAt("UnitsMerge", 7, 3);
    Picture("merge");
    EXPECT_EQ(Ask("state")["unitsCount"], 1);

    // Finished bursts free their copies: nothing plays a while later, and nothing was logged.
    Do("wait 1.5");
    EXPECT_TRUE(Playing("").empty());
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(EffectsFlowTests, ALevelChangeTakesEveryEffectBackAndTheLeavingLevelBurstsNothing) {
    StartWithCoins(1000);
    Do("click BuyUnitButton");
    ExpectBurstAt("CreateSpawner", 7, 3);
    Service<Gameplay::LevelProgress>().LoadLevel(1);
    EXPECT_TRUE(Playing("").empty()) << "the change takes every effect back at once";
    // The old level goes, its parcel with it, without a burst.
    for (int frame = 0; frame < 30; ++frame) {
        driver.RunFrames(1);
        if (!Playing("").empty()) {
            ADD_FAILURE() << Playing("").front()->GetName() << " plays " << frame + 1 << " frames into the change";
            break;
        }
    }
    Do("ready");
    EXPECT_TRUE(Playing("ExplosionSpawner").empty());
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

TEST_F(EffectsFlowTests, TheTuneStartsWithTheGameAndPlaysOnAcrossALevelChange) {
    Do("ready");
    Engine::AudioSource& music = GetMusicSource();
    ASSERT_TRUE(music.IsPlaying());
    ASSERT_NE(music.GetClip(), nullptr);
    EXPECT_EQ(music.GetClip()->GetName(), "Main");
    EXPECT_TRUE(music.IsLooping());
    EXPECT_EQ(Service<Brennic::SoundSystem>().GetPlayingMusic(), Brennic::Music::Main);

    // Well into the tune: a second start would take it back to its beginning.
    music.SetTime(10);
    Service<Gameplay::LevelProgress>().LoadLevel(1);
    Do("ready");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GE(music.GetTime(), 10.0f);
    EXPECT_EQ(driver.GetErrorCount(), 0u);
}

}  // namespace
}  // namespace Testing

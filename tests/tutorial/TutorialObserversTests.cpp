// The trigger observers in the real game where a fault would hide: a wait that outlives its level or its factory
// tags nothing and asks for nothing, and the observer still answers the next moment; and the card lesson, asked for
// from the second level on once the Shelter can go up a tier, with its targets in the collection and the card popup
// telling the tutorial when they are pressed.
#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "combat/health/Health.h"
#include "data/cards/CardsController.h"
#include "data/cards/CardsData.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/level/LevelProgress.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/windows/CurrentUiWindow.h"

namespace Gameplay::Tutorial::Testing {
namespace {

using Brennic::GlobalEventType;

// The first level's closed factory, by its lower left cell.
constexpr glm::ivec2 Factory{1, 10};
constexpr std::string_view Cover = "Cover";

class TutorialObserversTests : public TutorialFixture {
protected:
    // What a popup over the main view does to the observers' waits.
    void CoverMainView() { Service<CurrentUiWindow>().AddPopup(Cover); }
    void UncoverMainView() { Service<CurrentUiWindow>().RemovePopup(Cover); }

    void Conquer(glm::ivec2 cell) {
        Engine::SceneObject* object = Service<LevelGrid>().GetLevelCellByCoordinate(cell).GetEntityObject();
        ASSERT_NE(object, nullptr);
        object->GetComponent<Health>()->SetCurrentValue(0);
        driver.Wait(0.5);
    }
    // The level of 0-based `index` replaces the one in play, as a finished level's change does.
    void ChangeLevel(int index) {
        Service<LevelProgress>().LoadLevel(index);
        driver.Wait(0.5);
        Do("ready");
        driver.Wait(ListeningSeconds);
    }

    // The Shelter's next tier as far as copies and Pills go.
    void GrantShelterCopies() {
        auto& cards = Service<CardsController>();
        int tier = cards.GetCardData(CardType::Shelter)->CurrentTier;
        cards.AddCards(CardType::Shelter,
                       Service<CardsBalanceSettings>().GetCardNeededValue(CardType::Shelter, tier + 1));
    }
    void GrantShelterPills() {
        int tier = Service<CardsController>().GetCardData(CardType::Shelter)->CurrentTier;
        Service<UpgradeCurrencySystem>().Add(
            Service<CardsBalanceSettings>().GetCardUpgradeCurrencyNeededValue(CardType::Shelter, tier + 1));
    }

    // Presses the middle of a tagged control as a finger would.
    void PressTagged(std::string_view id) {
        InteractiveTutorialElement* element = InteractiveTutorialElement::FindActive(id);
        ASSERT_NE(element, nullptr) << id;
        std::array<glm::vec3, 4> corners;
        Engine::RectTransform::Of(element->GetObject()).GetWorldCorners(corners);
        driver.Press((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
        driver.Release();
        driver.Wait(1);
    }
};

TEST_F(TutorialObserversTests, AWaitThatOutlivesItsLevelOrFactoryAsksForNothingAndTheObserverAnswersTheNextMoment) {
    Count(GlobalEventType::TutorialNextLevel);
    Count(GlobalEventType::TutorialStartFactory);
    CoverMainView();
    Raise(GlobalEventType::NextLevelAvailable);
    Conquer(Factory);
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialStartFactory], 0) << "the main view is covered";

    ChangeLevel(0);
    UncoverMainView();
    driver.Wait(1.5);
    EXPECT_EQ(counts[GlobalEventType::TutorialNextLevel], 0) << "the exit it waited for went with its level";
    EXPECT_EQ(counts[GlobalEventType::TutorialStartFactory], 0) << "the factory it waited for went with its level";
    EXPECT_EQ(InteractiveTutorialElement::FindActive("FactoryActivateButton"), nullptr);

    Raise(GlobalEventType::NextLevelAvailable);
    Conquer(Factory);
    driver.Wait(1.5);
    EXPECT_EQ(counts[GlobalEventType::TutorialNextLevel], 1);
    EXPECT_EQ(counts[GlobalEventType::TutorialStartFactory], 1);
    EXPECT_NE(InteractiveTutorialElement::FindActive("FactoryActivateButton"), nullptr);
}

TEST_F(TutorialObserversTests, TheCardLessonComesFromTheSecondLevelOnceTheShelterCanGoUpATierAndAFinishEndsItsWait) {
    Count(GlobalEventType::TutorialCards);
    GrantShelterCopies();
    GrantShelterPills();
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialCards], 0) << "never on the first level";

    ChangeLevel(1);
    auto& cards = Service<CardsController>();
    cards.IncreasingTier(CardType::Shelter);
    ASSERT_EQ(cards.GetCardData(CardType::Shelter)->CurrentTier, 1);
    GrantShelterPills();
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialCards], 0) << "Pills without the copies";

    CoverMainView();
    GrantShelterCopies();
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialCards], 0) << "the main view is covered";
    Service<LevelProgress>().OnActivateLevelFinish.Invoke(2);
    UncoverMainView();
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialCards], 0) << "the level's finish ended the wait";

    Service<UpgradeCurrencySystem>().Add(1);
    driver.Wait(1);
    EXPECT_EQ(counts[GlobalEventType::TutorialCards], 1);
}

TEST_F(TutorialObserversTests, TheCardLessonsTargetsAreTaggedAndTellTheTutorialWhenPressed) {
    ChangeLevel(1);
    GrantShelterCopies();
    GrantShelterPills();
    Count(GlobalEventType::OnClickInteractiveToturialButton);
    PressTagged("CardsButton");
    EXPECT_EQ(counts[GlobalEventType::OnClickInteractiveToturialButton], 1);
    PressTagged("ShelterCardButton");
    EXPECT_EQ(counts[GlobalEventType::OnClickInteractiveToturialButton], 2);
    Engine::UiPopup* popup = Engine::ViewManager::Get().FindPopup("Card Popup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    // The tile in the popup is a picture, not a target: the one found is the collection's.
    InteractiveTutorialElement* tile = InteractiveTutorialElement::FindActive("ShelterCardButton");
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->GetObject().IsChildOf(popup->GetObject()));

    PressTagged("CardUpgradeButton");
    EXPECT_EQ(counts[GlobalEventType::OnClickInteractiveToturialButton], 3);
    EXPECT_EQ(Service<CardsController>().GetCardData(CardType::Shelter)->CurrentTier, 1);
}

}  // namespace
}  // namespace Gameplay::Tutorial::Testing

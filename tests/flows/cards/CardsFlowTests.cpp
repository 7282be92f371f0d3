#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/health/Health.h"
#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/views/UiView.h"
#include "engine/views/ViewManager.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "flows/DriverFlow.h"
#include "framework/events/GlobalEventsSystem.h"
#include "support/driver/GameProbe.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardsGroup.h"

// The chest a player wins on the first level and the card collection, played through the driver: the factory and
// the first border are conquered as the units would bring them down (their health set to 0), opened with their
// buttons, and the border's chest is opened and let go with two taps. The scene's navigation shows and hides the
// views; here the test plays its part: the chest view on `GivingChest` and `CloseGivingChestView`, the collection
// as the head-up display's cards button opens it.
namespace Testing {
namespace {

using Json = nlohmann::json;

constexpr std::array<int, 2> FactoryCell{1, 10};
constexpr std::array<int, 2> FirstBorder{2, 13};

class CardsFlowTests : public DriverFlow {
protected:
    // Not about the tutorial: no lesson comes up over the presses.
    CardsFlowTests() : DriverFlow(Player::SeenEveryLesson) {}

    template <class T>
    T& Service() {
        T* service = GameProbe(driver.GetApplication()).Find<T>();
        if (!service) throw std::runtime_error("the game scene is not up");
        return *service;
    }
    void Conquer(std::array<int, 2> cell) {
        Engine::SceneObject* object =
            Service<Gameplay::LevelGrid>().GetLevelCellByCoordinate({cell[0], cell[1]}).GetEntityObject();
        ASSERT_NE(object, nullptr);
        object->GetComponent<Gameplay::Health>()->SetCurrentValue(0);
        Do("wait 0.5");
    }
    void PlayTheNavigation() {
        auto& events = Service<Brennic::GlobalEventsSystem>();
        events.Subscribe(Brennic::GlobalEventType::GivingChest, this,
                         [] { Engine::ViewManager::Get().ShowView("Chest"); });
        events.Subscribe(Brennic::GlobalEventType::CloseGivingChestView, this,
                         [] { Engine::ViewManager::Get().HideView("Chest"); });
    }
    // A tap in the middle of the object, by the pointer.
    void TapOn(const Engine::SceneObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Do(fmt::format("press {} {}", middle.x, middle.y));
        Do("release");
    }

    void TearDown() override {
        if (driver.HasQuit()) return;
        auto& events = Service<Brennic::GlobalEventsSystem>();
        events.Unsubscribe(Brennic::GlobalEventType::GivingChest, this);
        events.Unsubscribe(Brennic::GlobalEventType::CloseGivingChestView, this);
        EXPECT_EQ(driver.GetErrorCount(), 0u) << ::testing::PrintToString(log.GetErrors());
    }
};

TEST_F(CardsFlowTests, TheBordersChestIsOpenedAndLetGoWithTwoTapsAndThenItsCardsAreInTheCollection) {
    Do("ready");
    PlayTheNavigation();
    Conquer(FactoryCell);
    Do("click Activate 1 11");
    Do("wait 0.5");
    Conquer(FirstBorder);
    int pills = Service<Gameplay::UpgradeCurrencySystem>().Get();
    Do("click Activate 2 13");
    Do("wait 1");
    auto& chests = Service<Gameplay::ChestController>();
    ASSERT_TRUE(chests.IsGivingChestInProcess()) << "the border hands out its chest";
    Json state = Ask("state");
    EXPECT_EQ(state["view"], "Chest");
    EXPECT_GT(Service<Gameplay::UpgradeCurrencySystem>().Get(), pills) << "paid when granted";
    int paid = Service<Gameplay::UpgradeCurrencySystem>().Get();

    Do("click Button0");
    Do("click Button0");  // while it opens: nothing
    Do("wait 0.7");
    EXPECT_TRUE(chests.IsGivingChestInProcess());
    EXPECT_EQ(Ask("state")["view"], "Chest");
    Do("click Button0");
    Do("wait 0.7");
    EXPECT_FALSE(chests.IsGivingChestInProcess()) << "the border's flow goes on";
    EXPECT_NE(Ask("state")["view"], "Chest");
    EXPECT_EQ(Service<Gameplay::UpgradeCurrencySystem>().Get(), paid) << "the taps pay nothing more";
    EXPECT_EQ(Ask("state")["state"], "Process");

    // The collection, as its button opens it; a press on a found card asks for its popup.
    std::vector<Gameplay::CardType> asked;
    auto& cards = Service<Gameplay::CardsController>();
    std::function<void(Gameplay::CardType)> popup = cards.OnNeedShowCardInfo;
    cards.OnNeedShowCardInfo = [&asked, popup](Gameplay::CardType type) {
        asked.push_back(type);
        if (popup) popup(type);
    };
    Engine::ViewManager::Get().ShowView("Cards");
    Do("wait 0.6");
    EXPECT_EQ(Ask("state")["view"], "Cards");
    Engine::SceneObject& found =
        *Engine::ViewManager::Get().FindView("Cards")->GetObject().FindChild("List/Viewport/Content/Found");
    const auto& tiles = found.GetComponent<Gameplay::CardsGroup>()->GetCardElements();
    ASSERT_FALSE(tiles.empty()) << "the chest's cards are found";
    TapOn(tiles.front()->GetObject());
    EXPECT_EQ(asked, std::vector<Gameplay::CardType>{tiles.front()->GetType()});
    Engine::ViewManager::Get().HideView("Cards");
    Do("wait 0.6");
    EXPECT_NE(Ask("state")["view"], "Cards");
}

}  // namespace
}  // namespace Testing

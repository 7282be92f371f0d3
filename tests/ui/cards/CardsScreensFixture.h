#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/cards/CardsController.h"
#include "data/cards/CardsData.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/UiView.h"
#include "engine/views/ViewManager.h"
#include "framework/events/GlobalEventsSystem.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/hud/GameHudFixture.h"

// The real game in play on its first level, with the card collection and the chest view of its scene, and the
// navigation's part played by the test: the chest view shows on `GivingChest` and hides on `CloseGivingChestView`,
// as the scene's navigation graph has it. Cards are set up through the collection as play would leave them.
namespace Gameplay::Testing {

class CardsScreensTest : public GameHudFixture {
protected:
    static constexpr std::string_view CardsViewName = "Cards";
    static constexpr std::string_view ChestViewName = "Chest";

    void TearDown() override {
        if (Engine::Container* game = FindGameContainer(); game && game->IsBound<Brennic::GlobalEventsSystem>()) {
            auto& events = game->Resolve<Brennic::GlobalEventsSystem>();
            for (Brennic::GlobalEventType type :
                 {Brennic::GlobalEventType::GivingChest, Brennic::GlobalEventType::CloseGivingChestView})
                events.Unsubscribe(type, &raised);
        }
    }

    // Starts the game and takes the navigation's part for the chest view.
    void StartWithViews() {
        StartGame();
        auto& events = Get<Brennic::GlobalEventsSystem>();
        events.Subscribe(Brennic::GlobalEventType::GivingChest, &raised, [this] {
            raised.push_back("GivingChest");
            Engine::ViewManager::Get().ShowView(ChestViewName);
        });
        events.Subscribe(Brennic::GlobalEventType::CloseGivingChestView, &raised, [this] {
            raised.push_back("CloseGivingChestView");
            Engine::ViewManager::Get().HideView(ChestViewName);
        });
    }

    [[nodiscard]] static Engine::UiView& GetView(std::string_view name) {
        Engine::UiView* view = Engine::ViewManager::Get().FindView(name);
        if (!view) throw std::runtime_error("no view " + std::string(name));
        return *view;
    }
    // Shows the view and lets its animation end.
    void ShowView(std::string_view name) {
        Engine::ViewManager::Get().ShowView(name);
        RunFor(0.6);
    }
    void HideView(std::string_view name) {
        Engine::ViewManager::Get().HideView(name);
        RunFor(0.6);
    }

    // The card held at `tier` with `copies` copies toward the next; Pills for the steps are granted on the way.
    void SetCard(CardType type, int tier, int copies) {
        auto& cards = Get<CardsController>();
        auto& balance = Get<CardsBalanceSettings>();
        cards.OpenCard(type);
        while (cards.GetCardData(type)->CurrentTier < tier) {
            int next = cards.GetCardData(type)->CurrentTier + 1;
            int missing = balance.GetCardNeededValue(type, next) - cards.GetCardData(type)->CurrentNumber;
            if (missing > 0) cards.AddCards(type, missing);
            Get<UpgradeCurrencySystem>().Add(balance.GetCardUpgradeCurrencyNeededValue(type, next));
            cards.IncreasingTier(type);
            ASSERT_EQ(cards.GetCardData(type)->CurrentTier, next) << Brennic::DescribeMember(type);
        }
        int held = cards.GetCardData(type)->CurrentNumber;
        if (copies > held) cards.AddCards(type, copies - held);
        ASSERT_EQ(cards.GetCardData(type)->CurrentNumber, copies) << Brennic::DescribeMember(type);
    }

    // A tile made by the game's factory, from its rarity's template.
    CardElement& MakeTile(CardType type, bool interactive) {
        CardRareType rarity = Get<CardsSettings>().GetCardRareType(type);
        auto source = Get<CardsVisualizationSettings>().GetCardTemplate(rarity).LoadNow();
        Engine::Ref<CardElement> tile = Get<Engine::Factory<CardElement, CardParams>>().Create(
            {.Template = source, .Type = type, .Interactived = interactive});
        return *tile;
    }

    std::vector<std::string> raised;  // the chest view's events, in order
};

}  // namespace Gameplay::Testing

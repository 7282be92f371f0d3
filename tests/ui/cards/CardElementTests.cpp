// The card tile in the real game: the face it shows for each state of its card, the copies toward the next tier,
// the review button that asks for the card popup, and the factory that makes tiles from their rarity's template.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "CardsScreensFixture.h"
#include "data/content/CardElementSettings.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "ui/cards/CardCustomFactory.h"

namespace Gameplay::Testing {
namespace {

class CardElementTests : public CardsScreensTest {
protected:
    // A wrong path throws with the path in the message, so a renamed part fails the test by name
    // and not through a null pointer.
    [[nodiscard]] static Engine::SceneObject& Part(const CardElement& tile, const char* path) {
        Engine::SceneObject* part = tile.GetObject().FindChild(path);
        if (!part) throw std::runtime_error(std::string("the tile has no ") + path);
        return *part;
    }
    [[nodiscard]] static std::string TextOf(const CardElement& tile, const char* path) {
        return Part(tile, path).GetComponent<Engine::Text>()->GetText();
    }
    [[nodiscard]] static Engine::Button& ButtonOf(const CardElement& tile) {
        return *tile.GetObject().FindChild("Review")->GetComponent<Engine::Button>();
    }
    // Asks for activity through the whole hierarchy, so a part also counts as hidden when a parent
    // is switched off. Face/Found/Max, for one, can be shown only while Face/Found is.
    [[nodiscard]] static bool Shows(const CardElement& tile, const char* path) {
        return Part(tile, path).IsActiveInHierarchy();
    }
};

TEST_F(CardElementTests, ALockedCardShowsItsZoneAndCannotBeReviewedEvenInTheCollection) {
    StartGame();
    const CardType locked = CardType::AmmunitionUnusual;
    // The test needs a card that a new game has not opened. Should the settings come to open it at
    // the start, the test stops here and not at a misleading check of the face.
    ASSERT_FALSE(Get<CardsController>().CardIsOpened(locked));
    // The tile is made interactive on purpose, so the disabled button below is due to the locked
    // card and not to a preview.
    CardElement& tile = MakeTile(locked, true);
    EXPECT_EQ(tile.GetState(), CardElementState::Closed);
    EXPECT_FALSE(ButtonOf(tile).IsInteractable());
    // The zone is the opening level exactly as the settings give it, with nothing added.
    EXPECT_EQ(TextOf(tile, "Face/Closed/Stack/Zone"),
              fmt::format("Zone {}", Get<CardsSettings>().GetOpenAtLevelValue(locked)));
    EXPECT_TRUE(Shows(tile, "Face/Closed"));
    EXPECT_FALSE(Shows(tile, "Face/Found"));
    EXPECT_FALSE(Shows(tile, "Face/NotFound"));
    // Every face says what the card does, whom it is, and where it works.
    EXPECT_EQ(TextOf(tile, "Face/Usage"), "Income");
    const auto& icons = Get<CardElementSettings>();
    EXPECT_EQ(Part(tile, "Face/Portrait").GetComponent<Engine::Image>()->GetSprite(), icons.GetManagerIcon(locked));
    EXPECT_EQ(Part(tile, "Face/Place/Icon").GetComponent<Engine::Image>()->GetSprite(),
              icons.GetPlaceIcon(CardPlaceType::AmmunitionFactory));
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardElementTests, AFoundCardShowsItsLevelAndItsCopiesAgainstTheNextTierWithTheIconThatSaysWhetherTheyAreEnough) {
    StartGame();
    const CardType card = CardType::Fuel;
    Get<CardsController>().OpenCard(card);
    CardElement& tile = MakeTile(card, true);
    // Opening a card and owning it are separate steps: without a copy the tile is NotFound, yet it
    // can already be reviewed.
    EXPECT_EQ(tile.GetState(), CardElementState::NotFound) << "opened, with no copy drawn yet";
    EXPECT_TRUE(Shows(tile, "Face/NotFound"));
    EXPECT_FALSE(Shows(tile, "Face/Closed"));
    EXPECT_TRUE(ButtonOf(tile).IsInteractable());

    // The tile shows tier 1, so the copies are measured against what tier 2 needs.
    const int needed = Get<CardsBalanceSettings>().GetCardNeededValue(card, 2);
    // With at least 2 needed, the first case below still has a copy and a bar that is partly
    // filled.
    ASSERT_GE(needed, 2);
    const auto& icons = Get<CardElementSettings>();
    struct Case {
        int copies;
        float progress;
        const std::string& icon;
    };
    // One copy short, exactly enough, and more than enough. If 2 were needed, the copies would be
    // 1, 2 and 5 and the bar 0.5, 1 and 1: the bar stops at full while the text goes on to "5/2".
    for (const Case& step :
         {Case{needed - 1, static_cast<float>(needed - 1) / static_cast<float>(needed), icons.NoCardsIcon},
          Case{needed, 1.0f, icons.ThereAreCardsIcon}, Case{needed + 3, 1.0f, icons.ThereAreCardsIcon}}) {
        SCOPED_TRACE(step.copies);
        SetCard(card, 1, step.copies);
        // The same tile is initialised again for each case, so every pass also checks that nothing
        // of the face before it remains.
        tile.Init(card, true);
        EXPECT_EQ(tile.GetState(), CardElementState::Found);
        EXPECT_TRUE(Shows(tile, "Face/Found"));
        EXPECT_FALSE(Shows(tile, "Face/NotFound"));
        EXPECT_EQ(TextOf(tile, "Face/Found/Level"), "Level 1");
        EXPECT_EQ(TextOf(tile, "Face/Found/Progress/Count"), fmt::format("{}/{}", step.copies, needed));
        auto* bar = Part(tile, "Face/Found/Progress").GetComponent<Engine::ProgressBar>();
        EXPECT_FLOAT_EQ(bar->GetProgress(), step.progress);
        // The bar holds its target and the value it draws separately. No time runs between Init
        // and this line, so an animated fill would still be behind.
        EXPECT_FLOAT_EQ(bar->GetShownProgress(), step.progress) << "a tile shows its card at once";
        EXPECT_EQ(Part(tile, "Face/Found/Progress/State").GetComponent<Engine::Image>()->GetSprite(), step.icon);
        EXPECT_FALSE(Shows(tile, "Face/Found/Max"));
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardElementTests, ACardAtItsLastTierShowsTheMaximumInPlaceOfItsCopies) {
    StartGame();
    const CardType card = CardType::Water;
    const int last = Get<CardsBalanceSettings>().GetMaximumTierValue(card);
    // No copies are left at the last tier, and the card still has to count as Found.
    SetCard(card, last, 0);
    ASSERT_TRUE(Get<CardsController>().CardHasMaximumTier(card, last));
    CardElement& tile = MakeTile(card, false);
    EXPECT_EQ(tile.GetState(), CardElementState::Found);
    EXPECT_EQ(TextOf(tile, "Face/Found/Level"), fmt::format("Level {}", last));
    EXPECT_TRUE(Shows(tile, "Face/Found/Max"));
    EXPECT_FALSE(Shows(tile, "Face/Found/Progress"));
    EXPECT_FALSE(ButtonOf(tile).IsInteractable()) << "a preview is not pressed";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardElementTests, TheReviewButtonAsksForItsCardOnceAPressAndOnlyOnAnInteractiveTile) {
    StartGame();
    std::vector<CardType> asked;
    // The handler refers to a local list, so it must not be called after the test has ended; it is
    // taken off again below.
    Get<CardsController>().OnNeedShowCardInfo = [&asked](CardType type) { asked.push_back(type); };
    SetCard(CardType::Water, 0, 1);
    CardElement& tile = MakeTile(CardType::Water, true);
    tile.Init(CardType::Water, true);  // drawn again, as the collection does after a tier step
    ASSERT_TRUE(ButtonOf(tile).IsInteractable());
    ButtonOf(tile).OnClick.Invoke();
    // The whole list is compared. Had the second Init added another listener to the button, the
    // card would be in it twice.
    EXPECT_EQ(asked, std::vector<CardType>{CardType::Water});

    CardElement& preview = MakeTile(CardType::Water, false);
    EXPECT_FALSE(ButtonOf(preview).IsInteractable());
    Get<CardsController>().OnNeedShowCardInfo = nullptr;
    ButtonOf(tile).OnClick.Invoke();  // nobody listens: nothing happens
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardElementTests, TheFactoryRefusesWhatIsNoTileAndLeavesNothingOfItOnTheScene) {
    // A valid template whose object is no card tile, so loading it succeeds and the refusal has to
    // come from the factory.
    folder.Write("templates/NotATile.json", R"({"name": "NotATile", "components": [{"type": "RectTransform"}]})");
    StartGame();
    auto& factory = Get<CardCustomFactory>();
    EXPECT_THROW((void)factory.Create({.Template = nullptr, .Type = CardType::Water}), Engine::InvalidOperationError);
    auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/NotATile");
    EXPECT_THROW((void)factory.Create({.Template = source, .Type = CardType::Water}), Engine::InvalidOperationError);
    // The scene is searched after a few frames and not straight after the throw, so the check is
    // about what stays on it.
    RunFor(0.05);
    EXPECT_EQ(GetScenes().FindScene("Game")->FindObject("NotATile"), nullptr);
}

}  // namespace
}  // namespace Gameplay::Testing

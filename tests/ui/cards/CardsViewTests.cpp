// The card collection of the real game's scene: its three groups, rebuilt on every show, the "found/all" count, the
// rows of three, and the tile that a tier step redraws while the collection is on screen.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CardsScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/cards/CardsGroup.h"
#include "ui/cards/CardsView.h"

namespace Gameplay::Testing {
namespace {

// Each test starts the game, sets cards up in the collection, shows the view and reads the scene
// back. What the groups should hold is worked out from the same controller and settings that feed
// the view, so those checks follow the catalogue. StartWithViews has to come before any other
// step, as it brings up the game that the lookups here resolve from.
class CardsViewTests : public CardsScreensTest {
protected:
    [[nodiscard]] Engine::SceneObject& GetViewObject() { return GetView(CardsViewName).GetObject(); }
    [[nodiscard]] CardsGroup& GetGroup(const char* name) {
        return *GetViewObject().FindChild(std::string("List/Viewport/Content/") + name)->GetComponent<CardsGroup>();
    }
    [[nodiscard]] std::string GetCount() {
        return GetViewObject().FindChild("Bar/Count/Amount")->GetComponent<Engine::Text>()->GetText();
    }
    // Keeps the tiles' own order, so comparing the result with an expected list also catches a
    // tile that is misplaced, doubled or missing.
    [[nodiscard]] static std::vector<CardType> TypesOf(const CardsGroup& group) {
        std::vector<CardType> types;
        for (const auto& tile : group.GetCardElements()) types.push_back(tile->GetType());
        return types;
    }
    // Every card of the catalogue in catalogue order, found or not found or locked as the collection holds it.
    void ExpectGroupsAsTheCollectionStands() {
        auto& cards = Get<CardsController>();
        std::vector<CardType> found, notFound, locked;
        for (const auto& card : Get<CardsSettings>().GetAllElements()) {
            // Opened is asked first: a card that is not opened goes to Locked whatever else is
            // held for it. The conditional picks one of the three vectors by reference, so each
            // card lands in exactly one of them, and catalogue order is kept inside each.
            CardType type = card.cardType;
            (!cards.CardIsOpened(type) ? locked : cards.CardIsFounded(type) ? found : notFound).push_back(type);
        }
        EXPECT_EQ(TypesOf(GetGroup("Found")), found);
        EXPECT_EQ(TypesOf(GetGroup("NotFound")), notFound);
        EXPECT_EQ(TypesOf(GetGroup("Locked")), locked);
        for (const char* name : {"Found", "NotFound", "Locked"}) {
            CardsGroup& group = GetGroup(name);
            SCOPED_TRACE(name);
            EXPECT_EQ(group.GetObject().IsActiveInHierarchy(), group.GetCardsCount() > 0)
                << "an empty group is left out";
            // Rounds up to whole rows of three: 0 cards give 0 rows, 1 gives 1, 3 give 1 and 4
            // give 2.
            EXPECT_EQ(group.GetLinesCount(), (group.GetCardsCount() + 2) / 3);
            for (const auto& line : group.GetContentLines()) EXPECT_LE(line->GetChildren().size(), 3u);
            for (const auto& tile : group.GetCardElements()) {
                // Tiles in the Found and NotFound groups are meant to be pressed as well; the
                // Closed state alone turns the button off.
                bool pressable = tile->GetObject().GetComponentInChildren<Engine::Button>()->IsInteractable();
                EXPECT_EQ(pressable, tile->GetState() != CardElementState::Closed)
                    << Brennic::DescribeMember(tile->GetType());
            }
        }
    }
};

TEST_F(CardsViewTests, TheCollectionShowsEveryCardInItsGroupAndCountsTheFoundOnesAgainstTheCatalogue) {
    StartWithViews();
    auto& cards = Get<CardsController>();
    // Exactly two found: the others opened so far hold no copy.
    for (const auto& element : cards.GetAllOpenedCards()) ASSERT_EQ(element->CurrentNumber, 0);
    // Two ways to count as found: Water stays at tier 0 with one copy, while Shelter has spent its
    // copies on tier 1 and holds none. A count based on copies alone would give 1 here.
    SetCard(CardType::Water, 0, 1);
    SetCard(CardType::Shelter, 1, 0);
    // Opened without a copy, Food belongs to NotFound and must not raise the count.
    cards.OpenCard(CardType::Food);
    int found = 0;
    for (const auto& card : Get<CardsSettings>().GetAllElements()) found += cards.CardIsFounded(card.cardType);
    ASSERT_EQ(found, 2);
    // Pins the catalogue's size, because the counts below are compared as literal texts ending in
    // 16.
    ASSERT_EQ(Get<CardsSettings>().GetAllElements().size(), 16u);

    ShowView(CardsViewName);
    EXPECT_EQ(GetCount(), "2/16");
    ExpectGroupsAsTheCollectionStands();
    EXPECT_TRUE(GetViewObject().GetComponent<CardsView>()->IsShowing());
    // The list is as tall as its groups and opens at the top.
    auto& scroll = *GetViewObject().FindChild("List")->GetComponent<Engine::ScrollRect>();
    // With content no taller than the viewport there would be nothing to scroll, and the position
    // check after it would prove little.
    EXPECT_GT(scroll.GetContent()->GetRect().size.y, scroll.GetViewport().GetRect().size.y);
    EXPECT_NEAR(scroll.GetNormalizedPosition().y, 1, 1e-3);

    // Shown again after the collection changed: built anew, nothing of the last show left.
    HideView(CardsViewName);
    EXPECT_FALSE(GetViewObject().GetComponent<CardsView>()->IsShowing());
    // Food's first copies make it the third card found, so 2/16 becomes 3/16. Opening
    // AmmunitionUnusual adds no copy and leaves the count alone.
    SetCard(CardType::Food, 0, 2);
    cards.OpenCard(CardType::AmmunitionUnusual);
    ShowView(CardsViewName);
    EXPECT_EQ(GetCount(), "3/16");
    ExpectGroupsAsTheCollectionStands();
    // This first count is only reported in the failure message further down; the check itself uses
    // the second one.
    size_t rows = 0;
    for (const char* name : {"Found", "NotFound", "Locked"}) {
        for (const auto& child : GetGroup(name).GetObject().GetChildren()) rows += child->GetName() == "CardsRow";
    }
    RunFor(0.05);
    size_t left = 0;
    for (const char* name : {"Found", "NotFound", "Locked"}) {
        for (const auto& child : GetGroup(name).GetObject().GetChildren()) left += child->GetName() == "CardsRow";
    }
    // Rows are counted as children in the scene by name, while the expected sum comes from the
    // groups' own line lists. A row that a group has dropped but the scene still holds makes the
    // two differ.
    EXPECT_EQ(left, static_cast<size_t>(GetGroup("Found").GetLinesCount() + GetGroup("NotFound").GetLinesCount() +
                                        GetGroup("Locked").GetLinesCount()))
        << "the rows of the last show are gone by the end of the frame (" << rows << " before)";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardsViewTests, ATierStepRedrawsItsTileWhileTheCollectionIsOnScreenAndNotOnceItHasGone) {
    StartWithViews();
    auto& cards = Get<CardsController>();
    SetCard(CardType::Water, 0, 1);
    ShowView(CardsViewName);
    // A plain pointer to the tile of the first show. It is still read after the view hides, so
    // this test must not show the collection again: a new show builds new tiles.
    const CardElement* tile = GetGroup("Found").GetCardElements().front().TryGet();
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->GetType(), CardType::Water);
    // Looks the text up on each call, so every check sees what the tile shows at that moment.
    auto level = [tile] {
        return tile->GetObject().FindChild("Face/Found/Level")->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(level(), "Level 0");

    SetCard(CardType::Water, 1, 0);
    // Stops the test before an unset callback could be invoked. The test then calls it by hand, in
    // the popup's place.
    ASSERT_TRUE(cards.OnNeedUpgradeCardView) << "the collection answers for the card popup's tier steps";
    cards.OnNeedUpgradeCardView(CardType::Water);
    EXPECT_EQ(level(), "Level 1");

    HideView(CardsViewName);
    // The collection now holds tier 2 while the hidden tile still says Level 1, which shows that
    // the call had no effect on it. The call itself must stay harmless after the hide.
    SetCard(CardType::Water, 2, 0);
    cards.OnNeedUpgradeCardView(CardType::Water);
    EXPECT_EQ(level(), "Level 1") << "a collection that is not on screen is built anew when it shows";
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing

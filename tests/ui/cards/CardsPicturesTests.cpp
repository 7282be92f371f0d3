// The card tiles, the collection and the chest view drawn by the real renderer in the real game, saved as pictures to
// look at (gridfront-cards-*.png in the test's temporary folder), each checked for what every screen promises: its
// texts fit and are readable, its buttons are comfortable targets on the screen.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CardsScreensFixture.h"
#include "data/chests/ChestController.h"
#include "data/chests/ChestData.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Text.h"
#include "support/fixtures/OffscreenWindow.h"
#include "ui/cards/CardsGroup.h"
#include "ui/hud/HudLayoutChecks.h"

namespace Gameplay::Testing {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
// A high sorting order puts the board above the game's own canvases, which are still there behind
// it.
constexpr int BoardOrder = 900;

// Rows of tiles on the game's panel colour, drawn over everything else.
constexpr const char* Board = R"({"name": "Board",
    "components": [{"type": "Canvas", "renderMode": "Overlay"},
                   {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
    "children": [
      {"name": "Ground", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "colour": [0.1804, 0.2118, 0.3137, 1]}]},
      {"name": "Rows", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter", "controlChildWidth": true,
         "controlChildHeight": false, "childForceExpandWidth": true, "childForceExpandHeight": false,
         "padding": {"left": 45, "right": 45, "top": 40, "bottom": 40}}]}]})";

class CardsPicturesTests : public CardsScreensTest {
protected:
    void SetUp() override {
        // Where no window can be opened, the skip returns from SetUp and the test body does not
        // run, so the renderer left null is never used.
        if (!host.IsOpen()) GTEST_SKIP() << host.GetFailure();
        (void)Engine::Canvases::Get();
        // Made here and not in an initialiser, so that it comes after the check that the window is
        // open.
        renderer = std::make_unique<Engine::Renderer>();
    }

    // The name goes into the file name, so "collection" is saved as
    // gridfront-cards-collection.png. Names must differ between captures, or the later picture
    // replaces the earlier one.
    void Capture(const std::string& name) {
        renderer->CaptureFrame(Width, Height,
                               std::filesystem::path(::testing::TempDir()) / ("gridfront-cards-" + name + ".png"));
    }

    Engine::SceneObject& MakeBoard() {
        // The template has to be on disk before it is loaded. A second board writes the same text
        // again, which changes nothing.
        folder.Write("templates/Board.json", Board);
        auto source = app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/Board");
        Engine::SceneObject& board = Engine::Instantiate(*source, *GetScenes().FindScene("Game"));
        board.GetComponent<Engine::Canvas>()->SetSortingOrder(BoardOrder);
        return board;
    }
    // A row of the collection's own template under the board.
    Engine::SceneObject& AddRow(Engine::SceneObject& board) {
        auto row = Get<CardsVisualizationSettings>().LayoutGroupTemplate.LoadNow();
        return Engine::Instantiate(*row, board.FindChild("Rows"));
    }
    void Place(CardElement& tile, Engine::SceneObject& row) {
        tile.GetObject().SetParent(&row);
        // Set after the move to the row, so a tile ends at the row's scale whatever its own was
        // before.
        tile.GetTransform().SetLocalScale(glm::vec3(1));
    }

    // Six cards of every rarity, opened and found.
    void FindSixCards() {
        for (CardType type : {CardType::Water, CardType::Food, CardType::Shelter, CardType::Metal, CardType::PowerPlant,
                              CardType::Rock})
            SetCard(type, 1, 1);
    }
    // Under a group that is not drawn now (the chest's content before it opens).
    [[nodiscard]] static bool IsFadedOut(const Engine::SceneObject& object) {
        // The walk begins with the object itself and goes up to the root, since a group hides
        // everything below it. Only an alpha of exactly 0 counts; a half-faded group is still
        // checked.
        for (const Engine::SceneObject* at = &object; at; at = at->GetParent()) {
            if (auto* group = at->GetComponent<Engine::CanvasGroup>(); group && group->GetAlpha() == 0) return true;
        }
        return false;
    }
    void ExpectScreenPromises(const Engine::SceneObject& root, int height) {
        std::vector<std::pair<std::string, Engine::Text*>> texts;
        Collect(root, root.GetName(), texts);
        for (const auto& [path, text] : texts) {
            // Text that nobody can see is passed over: fully transparent, empty, or under a faded
            // group. Its size may not be meaningful yet.
            if (text->GetColour().a == 0 || text->GetText().empty() || IsFadedOut(text->GetObject())) continue;
            EXPECT_TRUE(text->Fits()) << path << " \"" << text->GetText() << "\"";
            // The drawn size is multiplied by the scale of the object, so a size of 40 at a scale
            // of 0.5 counts as 20. The half unit allows for rounding.
            EXPECT_GE(text->GetDrawnFontSize() * text->GetObject().GetTransform().GetLossyScale().x,
                      HudLimits::MinFontSize - 0.5f)
                << path << " \"" << text->GetText() << "\"";
        }
        std::vector<std::pair<std::string, Engine::Button*>> buttons;
        Collect(root, root.GetName(), buttons);
        for (const auto& [path, button] : buttons) {
            if (IsFadedOut(button->GetObject())) continue;
            // The rectangle is in screen units, so the size limit applies to what a finger meets
            // and not to the size written in the template.
            Engine::Rect rect = GetScreenRect(button->GetObject());
            EXPECT_GE(rect.size.x, HudLimits::MinTouchTarget) << path;
            EXPECT_GE(rect.size.y, HudLimits::MinTouchTarget) << path;
            EXPECT_GE(rect.GetMin().x, -0.5f) << path;
            EXPECT_LE(rect.GetMax().x, Width + 0.5f) << path;
            EXPECT_LE(rect.GetMax().y, height + 0.5f) << path;
        }
    }

    ::Testing::OffscreenWindow host;
    // Declared after the window and therefore destroyed before it; both go before the application,
    // which belongs to the base fixture.
    std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(CardsPicturesTests, EveryTileStateOfEveryRarity) {
    StartGame();
    Engine::SceneObject& found = MakeBoard();
    Engine::SceneObject& other = MakeBoard();
    // Both boards have the same sorting order and cover the whole screen, so only one may be
    // active in a picture.
    other.SetActive(false);
    // Cards that the first level does not open: each is shown locked, then opened, then found three ways.
    for (CardType type : {CardType::Fuel, CardType::CharactersLimit, CardType::PowerPlant, CardType::Rock}) {
        SCOPED_TRACE(Brennic::DescribeMember(type));
        // Checked before the first tile is made: a card already open would give two tiles of the
        // opened kind and none locked.
        ASSERT_FALSE(Get<CardsController>().CardIsOpened(type));
        Engine::SceneObject& closedRow = AddRow(other);
        // The order matters from here on. A tile shows its card as it was when the tile was made,
        // so the same card can stand in a row in several states, provided each change comes
        // between two tiles.
        Place(MakeTile(type, true), closedRow);
        Get<CardsController>().OpenCard(type);
        Place(MakeTile(type, true), closedRow);

        Engine::SceneObject& foundRow = AddRow(found);
        int needed = Get<CardsBalanceSettings>().GetCardNeededValue(type, 2);
        // One copy short of tier 2, then exactly enough, then the last tier with no copies: the
        // three faces of a found card.
        SetCard(type, 1, needed - 1);
        Place(MakeTile(type, true), foundRow);
        SetCard(type, 1, needed);
        Place(MakeTile(type, true), foundRow);
        SetCard(type, Get<CardsBalanceSettings>().GetMaximumTierValue(type), 0);
        Place(MakeTile(type, true), foundRow);
    }
    // The layout groups need frames to place the new tiles before texts and buttons can be
    // measured.
    RunFor(0.2);
    Capture("tiles-found");
    ExpectScreenPromises(found, Height);
    found.SetActive(false);
    other.SetActive(true);
    RunFor(0.2);
    Capture("tiles-locked-and-not-found");
    ExpectScreenPromises(other, Height);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardsPicturesTests, TheCollectionWithTwoOfSixteenFound) {
    StartWithViews();
    // Two ways of being found: one copy at tier 0, and tier 1 with no copies left. Food is only
    // opened, so it appears as not found and makes up no third.
    SetCard(CardType::Water, 0, 1);
    SetCard(CardType::Shelter, 1, 0);
    Get<CardsController>().OpenCard(CardType::Food);
    ShowView(CardsViewName);
    Capture("collection");
    ExpectScreenPromises(GetView(CardsViewName).GetObject(), Height);
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

TEST_F(CardsPicturesTests, TheChestViewClosedAndOpenWithOneThreeAndSixCards) {
    StartWithViews();
    // The cards are in the collection before any chest gives copies of them.
    FindSixCards();
    const std::vector<ChestData::Card> six = {{CardType::Water, 3}, {CardType::Food, 2},       {CardType::Shelter, 1},
                                              {CardType::Metal, 2}, {CardType::PowerPlant, 1}, {CardType::Rock, 1}};
    for (size_t count : {1u, 3u, 6u}) {
        SCOPED_TRACE(count);
        // Takes the first cards of the list, so a chest of three holds 3 of Water, 2 of Food and 1
        // of Shelter.
        std::vector<ChestData::Card> cards(six.begin(), six.begin() + static_cast<long>(count));
        // The number in the chest's name is not the number of cards: six cards come in Chest5.
        ChestType type = count == 1 ? ChestType::Chest1 : count == 3 ? ChestType::Chest3 : ChestType::Chest5;
        // The event is invoked directly, so no chest has to be earned. The first value grows with
        // the cards: 25, 75 and 150.
        Get<ChestController>().OnChestRewarded.Invoke(ChestData(static_cast<int>(count) * 25, cards, type));
        RunFor(0.6);
        Engine::SceneObject& view = GetView(ChestViewName).GetObject();
        auto& button = *view.FindChild("Button0")->GetComponent<Engine::Button>();
        Capture("chest-" + std::to_string(count) + "-closed");
        // While the chest is closed its content is under a group with alpha 0, so this call checks
        // only what can be seen; the call after the press covers the cards.
        ExpectScreenPromises(view, Height);
        button.OnClick.Invoke();
        RunFor(0.8);
        Capture("chest-" + std::to_string(count) + "-open");
        ExpectScreenPromises(view, Height);
        // The same button is pressed a second time, and time runs again, so that this chest is
        // done with before the next pass sends another reward.
        button.OnClick.Invoke();
        RunFor(0.6);
    }
    EXPECT_EQ(app.GetLog().GetErrorCount(), 0);
}

}  // namespace
}  // namespace Gameplay::Testing

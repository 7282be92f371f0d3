/*
 * Presses, moves and releases the pointer over a six-row level and checks which events the input
 * system raises, in what order, and what it reports about the hovered cell and world points. The
 * level is started and the events are subscribed before each test. Drags also run through the real
 * drag service, so some tests check where the units end up.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/input/FieldFixture.h"
#include "utilities/sides/SideType.h"

namespace Gameplay::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Utilities::SideType;

class InputSystemTests : public FieldFixture {
protected:
    void SetUp() override {
        // Must come before any `Get`, which resolves from the container built here.
        Start(6);
        InputSystem& input = Get<InputSystem>();
        input.OnClick.Subscribe([this] { raised.push_back("click"); });
        input.OnDrag.Subscribe([this] { raised.push_back("drag"); });
        input.OnDrop.Subscribe([this] { raised.push_back("drop"); });
    }

    // Names are added as the events fire, so comparing the list checks their order and number
    // together.
    std::vector<std::string> raised;
};

TEST_F(InputSystemTests, APressOnACellClicksOrDragsByWhatStandsOnIt) {
    struct Case {
        const char* name;
        const char* object;  // null: an empty cell
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"an empty cell", nullptr, {}},
        {"a clickable kind, even without anything that answers taps", "plain", {"click"}},
        {"a movable kind", "brawler", {"drag"}},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        if (c.object) Put(c.object, {{column, 2}});
        Press(ScreenOf(column, 2));
        // Compared before the release, so the brawler's later "drop" is not in the list. The
        // origin cell below is recorded even when the cell is empty and no event fires.
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(Get<InputSystem>().GetCellCoordinateOrigin(), glm::ivec2(column, 2));
        Release();
        // Placed objects stay for the rest of the test, so each case takes a fresh cell: columns
        // 0, 2 and 4.
        column += 2;
    }
    EXPECT_EQ(_app.GetLog().GetErrorCount(), 0);
}

TEST_F(InputSystemTests, APressThatHitsNoCellOrBeginsOverTheInterfaceRaisesNothing) {
    Put("brawler", {{4, 1}});
    // The top of the screen lies beyond the level's last row.
    Press({540, 1900});
    // What a press does is settled where it lands: sliding onto the unit with the pointer held
    // does not start a drag.
    MoveTo(ScreenOf(4, 1));
    Release();
    EXPECT_THAT(raised, IsEmpty());

    Engine::SceneObject& canvas = GetGameScene().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& panel = GetGameScene().CreateObject("Panel", &canvas);
    Engine::RectTransform& rect = Engine::RectTransform::Of(panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panel.AddComponent<Engine::Image>();
    Press(ScreenOf(4, 1));
    MoveTo(ScreenOf(6, 1));
    Release();
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_EQ(CellAt(4, 1).GetType(), ObjectType::Unit);
}

TEST_F(InputSystemTests, TheHeldPointerGivesTheSideOfTheHoveredCellItLiesIn) {
    struct Case {
        glm::vec2 offset;  // from the centre, along x and z
        SideType side;
    };
    // With two non-zero parts the larger one decides: (0.2, -0.3) lies more along z, so it is
    // Down, while (0.3, -0.2) is Right.
    const Case cases[] = {
        {{0, -0.3f}, SideType::Down}, {{-0.3f, 0}, SideType::Left},     {{0, 0.3f}, SideType::Up},
        {{0.3f, 0}, SideType::Right}, {{0.2f, -0.3f}, SideType::Down},  {{-0.3f, 0.2f}, SideType::Left},
        {{0.2f, 0.3f}, SideType::Up}, {{0.3f, -0.2f}, SideType::Right},
    };
    Press(ScreenOf(1, 1));
    for (const Case& c : cases) {
        MoveTo(ScreenOf(3, 2, c.offset));
        EXPECT_EQ(Get<InputSystem>().GetCellCurrentSideType(), c.side)
            << "at (" << c.offset.x << ", " << c.offset.y << ")";
        EXPECT_EQ(Get<InputSystem>().GetCellCoordinateCurrent(), glm::ivec2(3, 2));
    }
    // Off the grid the hovered cell keeps its last value; at the release the side is that of nothing.
    MoveTo({540, 1900});
    EXPECT_EQ(Get<InputSystem>().GetCellCoordinateCurrent(), glm::ivec2(3, 2));
    Release();
    EXPECT_EQ(Get<InputSystem>().GetCellCurrentSideType(), SideType::Center);
}

TEST_F(InputSystemTests, TheWorldPointsUnderThePointerStayBetweenTheLevelsEdges) {
    // These points lie at z = -0.4 and 5.4, outside the edges at 0 and 5, so both are clamped. The
    // edges run through the centres of the first and last rows, not their borders. Column 2 of 9
    // has its centre at x = 2 - 4 = -2.
    Press(ScreenOf(2, 0, {0, -0.4f}));
    MoveTo(ScreenOf(2, 5, {0, 0.4f}));
    EXPECT_FLOAT_EQ(Get<InputSystem>().GetScreenToWorldPointOrigin().z, 0.0f);
    EXPECT_FLOAT_EQ(Get<InputSystem>().GetScreenToWorldPointCurrent().z, 5.0f);
    EXPECT_NEAR(Get<InputSystem>().GetScreenToWorldPointCurrent().x, -2.0f, 1e-3);
}

TEST_F(InputSystemTests, APointerThatLeavesTheScreenDropsTheDragAtOnceAndTheNextPressRearmsIt) {
    Put("brawler", {{1, 1}});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        raised.clear();
        Press(ScreenOf(1, 1));
        MoveTo({-40, 600});
        EXPECT_THAT(raised, ElementsAre("drag", "drop"));
        EXPECT_FALSE(Get<InputSystem>().IsDragAndDrop());
        MoveTo({-80, 600});
        Release();
        EXPECT_THAT(raised, ElementsAre("drag", "drop")) << "one drop for one excursion";
        // Gives the dropped unit time to settle, as the second round presses the same cell and
        // needs the unit there.
        _app.RunFrames(10);
        EXPECT_EQ(CellAt(1, 1).GetType(), ObjectType::Unit) << "dropped before any preview, the unit went home";
    }
}

TEST_F(InputSystemTests, APressWhileADragIsStillFlaggedDropsThatDragFirst) {
    Engine::SceneObject& first = Put("brawler", {{1, 1}});
    Put("spearman", {{5, 1}});
    Press(ScreenOf(1, 1));
    MoveTo(ScreenOf(2, 3));
    // The release comes while the game is not in play, so the input never sees it.
    Get<FieldTicker>().running = false;
    Release();
    Get<FieldTicker>().running = true;
    // The drag flag is still set, so this press first raises the missing "drop" and then a "drag"
    // for the spearman. The brawler must land on (2, 3), where it was last previewed, although the
    // pointer is now over (5, 1).
    Press(ScreenOf(5, 1));
    EXPECT_THAT(raised, ElementsAre("drag", "drop", "drag"));
    _app.RunFrames(10);
    EXPECT_EQ(CellAt(2, 3).GetEntityObject(), &first) << "the earlier drag ended by its own preview";
    Release();
    ExpectEveryObjectOnExactlyOneCell();
}

TEST_F(InputSystemTests, ATutorialStartForgetsTheDragFlag) {
    Put("brawler", {{1, 1}});
    Press(ScreenOf(1, 1));
    // The flag is checked with no frame in between, so it has to be cleared during the call
    // itself. It is cleared without a "drop", and the release afterwards raises none either.
    Get<Brennic::GlobalEventsSystem>().Invoke(Brennic::GlobalEventType::InteractiveTutorialStart);
    EXPECT_FALSE(Get<InputSystem>().IsDragAndDrop());
    Release();
    EXPECT_THAT(raised, ElementsAre("drag"));
}

}  // namespace
}  // namespace Gameplay::Testing

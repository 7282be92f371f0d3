#include "flows/tutorial/LessonFlow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "support/driver/FieldPointer.h"

namespace Testing {

namespace {

using Json = nlohmann::json;

constexpr double SampleStep = 0.05;               // how often the player glances at the hand while the cooldown runs
constexpr double LessonGoneWait = 1;              // from a lesson's end to the look at what it left
constexpr double LessonLongest = 90;              // a lesson still on screen after this holds the player
constexpr float GlideAtLeast = 60;                // pixels the hand must travel to count as gliding
constexpr int GlideMoves = 10;                    // frames of the finger's slide along a glide
constexpr double RefusalRest = 10;                // game seconds a refused move is left alone
const Json QuietSpot = Json::array({540, 1000});  // a press that only says "go on"
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
constexpr int ExitCells = 6;  // the exit covers 3 x 2 cells, a border 5 x 1
// The automation's two popups: the card's upgrade when the card is not at the tier yet, then the automation; each
// confirms with the same button.
constexpr std::string_view AutomationPopups[] = {"Automining Popup - Upgrade", "Automining Popup - Automate"};
constexpr std::string_view AutomateButton = "Button1";

glm::vec2 ToPoint(const Json& point) {
    return {point[0].get<float>(), point[1].get<float>()};
}

struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    static Box Of(const Json& rect) {
        return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    }
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    [[nodiscard]] bool Overlaps(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    [[nodiscard]] glm::vec2 GetCentre() const { return {x + width / 2, y + height / 2}; }
};

// The button a step's element is, as the state names the visible buttons; empty when it has no button.
std::string_view ButtonOf(std::string_view element) {
    static const std::map<std::string_view, std::string_view> buttons = {{"BuyUnitButton", "BuyUnitButton"},
                                                                         {"CardsButton", "CardsButton"},
                                                                         {"RewardFromFactoryButton", "Collect"},
                                                                         {"FactoryActivateButton", "Activate"},
                                                                         {"ExitActivateButton", "Activate"},
                                                                         {"UpgradeFactoryButton", "Upgrade"},
                                                                         {"AutomatizationFactoryButton", "Automate"},
                                                                         {"ShelterCardButton", "Review"},
                                                                         {"CardUpgradeButton", "Button1"}};
    auto found = buttons.find(element);
    return found == buttons.end() ? std::string_view{} : found->second;
}

const Json* FindAt(const Json& state, const Json& cell) {
    for (const Json& object : state["objects"]) {
        for (const Json& taken : object["cells"])
            if (taken == cell) return &object;
    }
    return nullptr;
}

}  // namespace

void LessonFlow::Launch(uint64_t seed) {
    _seed = seed;
    _commands.reset();
    _driver.reset();
    _driver = std::make_unique<Driver>(Driver::Settings{.dataFolder = _data.GetPath() / "data", .seed = seed});
    _commands = std::make_unique<CommandLoop>(*_driver);
}

void LessonFlow::Restart() {
    Do("quit");
    Launch(_seed);
}

LessonFlow::Json LessonFlow::Ask(std::string_view command) {
    std::optional<std::string> answer = _commands->Execute(command);
    return answer ? Json::parse(*answer) : Json();
}

void LessonFlow::Do(std::string_view command) {
    EXPECT_EQ(Ask(command), Json({{"ok", true}})) << command;
}

void LessonFlow::FollowLesson() {
    Json state = State();
    if (state["tutorial"].is_null()) return;
    Lesson lesson;
    lesson.id = state["tutorial"]["id"];
    lesson.start = state["time"];
    lesson.before = state;
    while (!state["tutorial"].is_null() && state["tutorial"]["id"] == lesson.id) {
        if (state["time"].get<double>() - lesson.start > LessonLongest) {
            ADD_FAILURE() << lesson.id << " is still on screen after " << LessonLongest << " s, at step "
                          << state["tutorial"]["step"];
            break;
        }
        if (state["tutorial"]["shown"].get<bool>())
            AnswerStep(lesson, state);
        else
            _driver->Wait(SampleStep);
        state = State();
    }
    lesson.end = state["time"];
    // A moment for what the player did to show, cut short by the next lesson, whose delay the player must not miss.
    for (double waited = 0; waited < LessonGoneWait; waited += SampleStep) {
        _driver->Wait(SampleStep);
        state = State();
        if (!state["tutorial"].is_null()) break;
    }
    lesson.after = std::move(state);
    lessons.push_back(std::move(lesson));
}

void LessonFlow::AnswerStep(Lesson& lesson, const Json& shown) {
    int step = shown["tutorial"]["step"];
    auto isStill = [&](const Json& state) {
        const Json& tutorial = state["tutorial"];
        return !tutorial.is_null() && tutorial["id"] == lesson.id && tutorial["step"] == step;
    };
    // The player reads while the cooldown runs, and sees where the hand goes.
    std::vector<Json> hands;
    Json seen = shown;
    for (double waited = 0; waited < SkipCooldown; waited += SampleStep) {
        _driver->Wait(SampleStep);
        Json state = State();
        if (!isStill(state)) return;  // the step went by itself: what it pointed at went
        // A hand in a spotlight points at what the spotlight shows, and moves only when the view does (the camera
        // glides to a target behind the bars); a hand with no spotlight glides to show a drag.
        const Json& hand = state["tutorial"]["hand"];
        if (hand.is_array() && !state["tutorial"]["window"].is_array()) hands.push_back(hand);
        seen = std::move(state);
    }
    if (seen["tutorial"]["window"].is_array() && seen["tutorial"]["hand"].is_array())
        hands = {seen["tutorial"]["hand"]};
    if (lesson.answered.empty()) lesson.before = seen;
    ExpectReadable(seen, lesson.id, step, hands);
    Shoot(lesson.id, step);
    lesson.answered.insert(step);

    // The two points of the glide lie farthest apart; the hand moves from the first to the second, and jumps back.
    size_t first = 0;
    size_t second = 0;
    float farthest = 0;
    for (size_t a = 0; a < hands.size(); ++a) {
        for (size_t b = a + 1; b < hands.size(); ++b) {
            float distance = glm::distance(ToPoint(hands[a]), ToPoint(hands[b]));
            if (distance > farthest) {
                farthest = distance;
                first = a;
                second = b;
            }
        }
    }
    const Json& tutorial = seen["tutorial"];
    if (farthest >= GlideAtLeast) {
        glm::vec2 along{0};
        for (size_t i = 0; i + 1 < hands.size(); ++i) {
            glm::vec2 delta = ToPoint(hands[i + 1]) - ToPoint(hands[i]);
            if (glm::length(delta) < farthest / 2) along += delta;
        }
        glm::vec2 line = ToPoint(hands[second]) - ToPoint(hands[first]);
        if (glm::dot(along, line) < 0) std::swap(first, second);
        Glide(hands[first], hands[second]);
    } else if (tutorial["hand"].is_array()) {
        Press(tutorial["hand"]);
    } else if (tutorial["window"].is_array()) {
        glm::vec2 centre = Box::Of(tutorial["window"]).GetCentre();
        Press(Json::array({std::lround(centre.x), std::lround(centre.y)}));
    } else {
        Press(QuietSpot);
    }
    for (double waited = 0; waited < StepTakesAnswer; waited += SampleStep) {
        if (!isStill(State())) return;
        _driver->Wait(SampleStep);
    }
    ADD_FAILURE() << lesson.id << " step " << step << " did not take the answer the hand asked for";
}

void LessonFlow::ExpectReadable(const Json& state, const std::string& id, int step, const std::vector<Json>& hands) {
    const Json& tutorial = state["tutorial"];
    std::string where = fmt::format("{} step {}", id, step);
    std::optional<Box> window;
    if (tutorial["window"].is_array()) window = Box::Of(tutorial["window"]);
    if (window && tutorial["hand"].is_array())
        EXPECT_TRUE(window->Contains(ToPoint(tutorial["hand"]))) << where << ": the hand is off the spotlight";
    // The spotlight is on the button the step names, when that button is in view.
    std::string element = tutorial["element"].is_string() ? tutorial["element"].get<std::string>() : "";
    if (window) {
        std::string_view name = ButtonOf(element);
        bool named = false;
        bool inside = false;
        for (const Json& button : state["buttons"]) {
            if (button["name"] != name) continue;
            named = true;
            glm::vec2 centre{button["x"].get<float>(), button["y"].get<float>()};
            inside = inside || glm::distance(centre, window->GetCentre()) < std::min(window->width, window->height) / 4;
        }
        if (named && !name.empty()) EXPECT_TRUE(inside) << where << ": the spotlight is not on " << name;
    }
    if (tutorial["text"].is_string() && !tutorial["text"].get<std::string>().empty()) {
        ASSERT_TRUE(tutorial["panel"].is_array()) << where << ": the text does not show";
        Box panel = Box::Of(tutorial["panel"]);
        EXPECT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.x + panel.width <= ScreenWidth &&
                    panel.y + panel.height <= ScreenHeight)
            << where << ": the text runs off the screen " << tutorial["panel"];
        if (window) EXPECT_FALSE(panel.Overlaps(*window)) << where << ": the text covers the spotlight";
        for (const Json& hand : hands) {
            EXPECT_FALSE(panel.Contains(ToPoint(hand))) << where << ": the text covers the hand at " << hand;
            if (panel.Contains(ToPoint(hand))) break;
        }
        // What the step points at on the field stays in view: the fighter, the enemy, the loot, and for a lesson
        // on a unit's reach the cell in front of it, where its frames begin.
        std::vector<glm::ivec2> cells;
        for (const Json& cell : tutorial["targetCells"]) cells.emplace_back(cell[0].get<int>(), cell[1].get<int>());
        if (std::string_view(id) == element) {
            for (size_t i = 0, count = cells.size(); i < count; ++i) cells.push_back(cells[i] + glm::ivec2(0, 1));
        }
        for (glm::ivec2 cell : cells) {
            glm::vec2 point;
            try {
                point = FieldPointer(*_driver).GetScreenPoint(cell);
            } catch (const Engine::ArgumentOutOfRangeError&) {
                continue;  // in front of a unit on the top row lies nothing
            }
            EXPECT_FALSE(panel.Contains(point)) << where << ": the text covers the cell " << cell.x << ", " << cell.y;
        }
    }
}

void LessonFlow::Shoot(const std::string& id, int step) {
    const char* folder = std::getenv("GRIDFRONT_LESSON_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    _driver->Shoot(std::filesystem::path(folder) / fmt::format("{}-{}.png", id, step));
}

void LessonFlow::Press(Json point) {
    _driver->Press(ToPoint(point));
    _driver->Release();
}

void LessonFlow::Glide(Json from, Json to) {
    glm::vec2 start = ToPoint(from);
    glm::vec2 end = ToPoint(to);
    _driver->Press(start);
    for (int move = 1; move <= GlideMoves; ++move)
        _driver->Move(start + (end - start) * (static_cast<float>(move) / GlideMoves));
    _driver->Release();
}

void LessonFlow::PlayFor(double seconds, const std::function<void(const Json&)>& between,
                         const std::function<bool(const Json&)>& done) {
    double until = GetTime() + seconds;
    for (Json state = State(); state["time"].get<double>() < until; state = State()) {
        EXPECT_EQ(state["errors"], 0);
        if (state["errors"] != 0) return;
        if (done && done(state)) return;
        if (!state["tutorial"].is_null()) {
            FollowLesson();
            continue;
        }
        if (between) between(state);
        _driver->Wait(pollSeconds);
    }
}

void LessonFlow::CollectAndUnpack(const Json& state) {
    auto attempt = [](const std::function<void()>& move) {
        try {
            move();
        } catch (const Engine::InvalidOperationError&) {
            // Covered for now (a lesson's cooldown, a popup going): the player tries again in a moment.
        } catch (const Engine::ArgumentOutOfRangeError&) {
            // Off the screen for now (the view scrolled): likewise.
        }
    };
    // The first lesson taught it: the shelter's coins wait for a tap.
    if (IsShown(state, "RewardFromFactory") && HasButton(state, "Collect")) {
        attempt([this] { _driver->Click("Collect"); });
        return;
    }
    // The lesson of the first purchase said to tap the parcel once it has landed; the loot lesson, to tap loot.
    for (const Json* parcel : FindAll(state, "Spawner")) {
        std::string content = parcel->value("content", "");
        if (!IsShown(state, "BuyingUnit") || content.ends_with("Ads")) continue;
        const Json& cell = parcel->at("cells")[0];
        attempt([&] { FieldPointer(*_driver).Tap({cell[0].get<int>(), cell[1].get<int>()}); });
        return;
    }
    for (const Json* loot : FindAll(state, "Reward")) {
        if (!IsShown(state, "CollectingLoot")) break;
        const Json& cell = loot->at("cells")[0];
        attempt([&] { FieldPointer(*_driver).Tap({cell[0].get<int>(), cell[1].get<int>()}); });
        return;
    }
}

void LessonFlow::PlayLikeTheBot(const Json& state) {
    double now = state["time"];
    auto refused = [&](const std::string& command) { _refusedAt[command] = now; };
    if (state["view"] == "Chest") {
        try {
            _driver->Click("Button0");
        } catch (const Engine::InvalidOperationError&) {
            // Still opening or going.
        } catch (const Engine::ArgumentOutOfRangeError&) {
            // Still sliding in from below the screen.
        }
        return;
    }
    for (const Json& popup : state["popups"]) {
        // The automation lesson said to confirm; any other popup is let go, as the bot lets it go.
        bool automation = std::find(std::begin(AutomationPopups), std::end(AutomationPopups),
                                    popup.get<std::string>()) != std::end(AutomationPopups);
        if (automation && IsShown(state, "FactoryAutomatization")) {
            try {
                _driver->Click(AutomateButton);
                return;
            } catch (const Engine::InvalidOperationError&) {
                return;
            }
        }
        _driver->Back();
        return;
    }
    for (const BotMove& move : GreedyPlayer::ListMoves(state)) {
        const Json* object = FindAt(state, Json::array({move.from.x, move.from.y}));
        bool mine = object && (*object)["type"] == "Mine";
        bool exit = object && (*object)["cells"].size() == ExitCells;
        if (move.step == "upgrade" && !IsShown(state, "UpgradeFactory")) continue;
        if (move.step == "open" && mine && !IsShown(state, "FactoryStarting")) continue;
        if (move.step == "open" && exit && !IsShown(state, "NextLevel")) continue;
        if (move.step == "collect" && !IsShown(state, "RewardFromFactory")) continue;
        std::string command = move.GetCommand();
        auto last = _refusedAt.find(command);
        if (last != _refusedAt.end() && now - last->second < RefusalRest) continue;
        try {
            switch (move.kind) {
                case BotMove::Kind::Tap: FieldPointer(*_driver).Tap(move.from); break;
                case BotMove::Kind::Drag: FieldPointer(*_driver).Drag(move.from, move.to, false); break;
                case BotMove::Kind::Click:
                    if (move.onField)
                        _driver->Click(move.button, move.from);
                    else
                        _driver->Click(move.button);
                    break;
            }
        } catch (const Engine::InvalidOperationError&) {
            refused(command);
        } catch (const Engine::ArgumentOutOfRangeError&) {
            refused(command);
        }
        return;
    }
}

const LessonFlow::Lesson* LessonFlow::FindLesson(std::string_view id) const {
    for (const Lesson& lesson : lessons)
        if (lesson.id == id) return &lesson;
    return nullptr;
}

bool LessonFlow::IsShown(const Json& state, std::string_view id) {
    const Json& shown = state["tutorialsShown"];
    return std::find(shown.begin(), shown.end(), id) != shown.end();
}

std::vector<const LessonFlow::Json*> LessonFlow::FindAll(const Json& state, std::string_view type) {
    std::vector<const Json*> found;
    for (const Json& object : state["objects"])
        if (object["type"] == type) found.push_back(&object);
    return found;
}

bool LessonFlow::HasButton(const Json& state, std::string_view name) {
    for (const Json& button : state["buttons"])
        if (button["name"] == name) return true;
    return false;
}

bool LessonFlow::UnitFights(const Json& state, int minimumTier) {
    for (const Json* unit : FindAll(state, "Unit")) {
        if ((*unit)["tier"].get<int>() < minimumTier) continue;
        const Json& cell = (*unit)["cells"][0];
        for (auto [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            const Json* beside = FindAt(state, Json::array({cell[0].get<int>() + dx, cell[1].get<int>() + dy}));
            if (beside && (*beside)["type"] == "CombatTarget") return true;
        }
    }
    return false;
}

}  // namespace Testing

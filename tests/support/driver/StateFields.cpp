/*
 * Gathers the fields of the state answer and binds each name to the function that reads it. The
 * functions for the view, windows, buttons, texts, time and errors stand here, and those for the
 * level, tutorial and saved file come from their own headers. Each is a plain function that takes
 * the driver, so nothing is remembered between two answers and each value is looked up again.
 * Where the game has no such object yet, a field gives null or an empty list and stays in the
 * answer.
 */
#include "support/driver/StateFields.h"

#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"
#include "engine/views/UiWindow.h"
#include "engine/views/ViewManager.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"
#include "support/driver/LevelStateFields.h"
#include "support/driver/SavedStateFields.h"
#include "support/driver/StateWriter.h"
#include "support/driver/TutorialStateFields.h"
#include "support/driver/VisibleInterface.h"
#include "ui/windows/CurrentUiWindow.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// Milliseconds are as fine as a test compares, and rounding keeps the text free of binary fractions.
constexpr double TimeResolution = 1000;

// The view manager is made by the first window; asking for it before then would make it, and the game would run
// with one more frame step than without the driver.
bool HasWindows(Engine::Application& application) {
    std::vector<Engine::UiWindow*> windows;
    application.GetScenes().FindComponents(windows, true);
    return !windows.empty();
}

Json WriteTime(Driver& driver) {
    double seconds = driver.GetApplication().GetTime().GetTime();
    // Rounded to whole milliseconds and divided back: 12.34567 becomes 12346 and then 12.346.
    return std::nearbyint(seconds * TimeResolution) / TimeResolution;
}

Json WriteView(Driver& driver) {
    // The search goes through the scene and not through the view manager, so it needs no check for
    // windows first.
    const Engine::UiView* view = VisibleInterface(driver.GetApplication()).FindTopView();
    if (!view) return nullptr;
    return view->GetName();
}

Json WritePopups(Driver& driver) {
    Json names = Json::array();
    // This must come before `ViewManager::Get()`, which would make the manager if it were not
    // there yet.
    if (!HasWindows(driver.GetApplication())) return names;
    for (Engine::UiPopup* popup : Engine::ViewManager::Get().GetOpenPopups()) names.push_back(popup->GetName());
    return names;
}

Json WriteMainIsHide(Driver& driver) {
    auto* window = GameProbe(driver.GetApplication()).Find<Gameplay::CurrentUiWindow>();
    // Null tells "no such window yet" apart from false, which is the window's own answer.
    if (!window) return nullptr;
    return window->MainIsHide();
}

Json WriteButtons(Driver& driver) {
    Json buttons = Json::array();
    for (const VisibleButton& button : VisibleInterface(driver.GetApplication()).GetButtons()) {
        // The middle is rounded to whole pixels, so it may lie up to half a pixel from the point
        // that `FindClickPoint` returns for the same button.
        buttons.push_back({{"name", button.object->GetName()},
                           {"x", static_cast<int>(std::nearbyint(button.position.x))},
                           {"y", static_cast<int>(std::nearbyint(button.position.y))},
                           {"interactable", button.interactable}});
    }
    return buttons;
}

Json WriteTexts(Driver& driver) {
    return VisibleInterface(driver.GetApplication()).GetTexts();
}

Json WriteErrors(Driver& driver) {
    return driver.GetErrorCount();
}

}  // namespace

void AddStateFields(StateWriter& writer) {
    // The order of these calls is the order of the fields in the answer. Adding a name a second
    // time would replace the function and keep the first place.
    writer.Add("state", &WriteGameState);
    writer.Add("level", &WriteLevel);
    writer.Add("time", &WriteTime);
    writer.Add("coins", &WriteCoins);
    writer.Add("coinsTotal", &WriteCoinsTotal);
    writer.Add("pills", &WritePills);
    writer.Add("banknotes", &WriteBanknotes);
    writer.Add("unitsCount", &WriteUnitsCount);
    writer.Add("purchased", &WritePurchased);
    writer.Add("unitPrice", &WriteUnitPrice);
    writer.Add("unitsLimit", &WriteUnitsLimit);
    writer.Add("cards", &WriteCards);
    writer.Add("grid", &WriteGrid);
    writer.Add("objects", &WriteObjects);
    writer.Add("view", &WriteView);
    writer.Add("popups", &WritePopups);
    writer.Add("mainIsHide", &WriteMainIsHide);
    writer.Add("tutorial", &WriteTutorial);
    writer.Add("tutorialsShown", &WriteTutorialsShown);
    writer.Add("buttons", &WriteButtons);
    writer.Add("texts", &WriteTexts);
    writer.Add("errors", &WriteErrors);
    writer.Add("saved", &WriteSavedPoint);
}

}  // namespace Testing

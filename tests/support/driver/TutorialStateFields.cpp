/*
 * Describes the running lesson and the lessons already shown, read from the tutorial system and
 * its data. What is on the screen, such as the spotlight, hand and text panel, is asked of the
 * system, while the text and element come from the settings of the current step. The cells pointed
 * at are found by going from an element id to its object and from there to the grid.
 */
#include "support/driver/TutorialStateFields.h"

#include <cmath>

#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/data/TutorialsDataController.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"

namespace Testing {

namespace {

using Json = nlohmann::ordered_json;

int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

Json WriteTutorial(Driver& driver) {
    auto* system = GameProbe(driver.GetApplication()).Find<Gameplay::Tutorial::InteractiveTutorialSystem>();
    // No running sequence means no lesson, so the whole field is null and not an object of nulls.
    if (!system || !system->GetCurrentSequence()) return nullptr;
    const auto& sequence = *system->GetCurrentSequence();
    Json tutorial = {{"id", sequence.id}, {"step", system->GetCurrentStepIndex()}, {"shown", system->IsStepShown()}};
    Engine::Rect window;
    // The rectangle is read only after the call returned true; otherwise it holds nothing of use.
    // The hand and the panel below follow the same rule.
    if (system->TryGetMaskWindow(window))
        tutorial["window"] = {Round(window.position.x), Round(window.position.y), Round(window.size.x),
                              Round(window.size.y)};
    else
        tutorial["window"] = nullptr;
    glm::vec2 hand;
    if (system->TryGetHandPoint(hand))
        tutorial["hand"] = {Round(hand.x), Round(hand.y)};
    else
        tutorial["hand"] = nullptr;
    Engine::Rect panel;
    if (system->TryGetTextPanel(panel))
        tutorial["panel"] = {Round(panel.position.x), Round(panel.position.y), Round(panel.size.x),
                             Round(panel.size.y)};
    else
        tutorial["panel"] = nullptr;
    int step = system->GetCurrentStepIndex();
    // The index is -1 while the first step waits, and must not reach the vector. The size is made
    // an int so that both sides of the comparison are signed.
    bool valid = step >= 0 && step < static_cast<int>(sequence.sequenceSteps.size());
    if (!valid) {
        // The keys are written even without a step, so a reader finds the same ones in each
        // running lesson.
        tutorial["text"] = nullptr;
        tutorial["element"] = nullptr;
        tutorial["targetCells"] = Json::array();
        return tutorial;
    }
    const auto& shown = sequence.sequenceSteps[static_cast<size_t>(step)];
    tutorial["text"] = shown.text;
    tutorial["element"] = shown.maskElementId;
    // The grid objects the step points at (the second mask's too: a glide's end), by their cells.
    Json cells = Json::array();
    auto* grid = GameProbe(driver.GetApplication()).Find<Gameplay::LevelGrid>();
    for (const std::string& id : {shown.maskElementId, shown.secondMaskSettings.maskElementId}) {
        // Without a level there is no grid to point into, so no id is looked up and the list stays
        // empty.
        Engine::SceneObject* object = grid && grid->GetLevel() ? system->GetGameElementTransform(id) : nullptr;
        if (!object) continue;
        // An object that covers several cells adds each of them. Nothing removes doubles, so cells
        // shared by both masks would be listed twice.
        for (const Gameplay::LevelCell* cell : grid->GetCellsWhereObjectIsLocated(object))
            cells.push_back({cell->GetCoordinate().x, cell->GetCoordinate().y});
    }
    tutorial["targetCells"] = std::move(cells);
    return tutorial;
}

Json WriteTutorialsShown(Driver& driver) {
    Json shown = Json::array();
    auto* data = GameProbe(driver.GetApplication()).Find<Gameplay::Tutorial::TutorialsDataController>();
    // Before the data controller exists the list is empty, the same as when no lesson was shown.
    if (!data) return shown;
    for (const std::string& id : data->GetData().shownInteractiveTutorials) shown.push_back(id);
    return shown;
}

}  // namespace Testing

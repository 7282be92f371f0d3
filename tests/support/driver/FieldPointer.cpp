#include "support/driver/FieldPointer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/content/InputSettings.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/host/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/state/GameStateController.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {

namespace {

// The bars of the interface cover the bottom 250 and the top 200 of 1920 pixels; a finger stays a little inside.
constexpr float BottomBarShare = 270.0f / 1920.0f;
constexpr float TopBarShare = 220.0f / 1920.0f;
constexpr double ReadyTimeout = 30.0;
constexpr int SlideSteps = 8;
constexpr int MaxScrolls = 12;
constexpr double GlideSeconds = 0.4;
constexpr double MaxEdgeScrollSeconds = 20.0;
// How far from the middle of the screen a cell brought to the middle may lie: a cell and a half, in pixels.
constexpr float MiddleTolerance = 130.0f;
// A scroll that moves the view less than this has met an end of the level.
constexpr float StillPixels = 1.0f;

bool Contains(const std::vector<Gameplay::ObjectType>& types, Gameplay::ObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Whether any graphic of the interface lies under the point: the game gives a press there to the interface, so it
// neither scrolls nor touches the field.
bool IsUnderInterface(glm::vec2 point) {
    std::vector<Engine::RaycastResult> results;
    Engine::EventSystem::Get().RaycastAll(point, results);
    return std::ranges::any_of(results, [](const Engine::RaycastResult& hit) { return hit.canvas && hit.object; });
}

}  // namespace

void FieldPointer::WaitReady() {
    double start = _driver.GetApplication().GetTime().GetTime();
    while (true) {
        auto* state = GameProbe(_driver.GetApplication()).Find<Gameplay::GameStateController>();
        if (state && state->IsLevelInitialized()) return;
        if (_driver.GetApplication().GetTime().GetTime() - start > ReadyTimeout)
            throw Engine::InvalidOperationError(
                fmt::format("No level was ready after {} seconds of game time", ReadyTimeout));
        _driver.RunFrames(1);
    }
}

Gameplay::LevelCell& FieldPointer::GetCell(glm::ivec2 cell) const {
    auto* grid = GameProbe(_driver.GetApplication()).Find<Gameplay::LevelGrid>();
    Gameplay::LevelCell* found = grid ? grid->TryGetCell(cell) : nullptr;
    if (!found) {
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The grid has no cell ({}, {}){}", cell.x, cell.y, grid ? "" : ": no level is loaded"));
    }
    return *found;
}

const Engine::SceneObject* FieldPointer::GetOccupant(glm::ivec2 cell) const {
    return GetCell(cell).GetEntityObject();
}

glm::vec2 FieldPointer::GetScreenPoint(glm::ivec2 cell) const {
    Engine::Camera* camera = GameProbe(_driver.GetApplication()).Find<Engine::Camera>();
    if (!camera) throw Engine::InvalidOperationError("The game has no camera yet");
    glm::vec3 point = camera->WorldToScreenPoint(GetCell(cell).GetTransform().GetPosition());
    return {point.x, point.y};
}

float FieldPointer::GetBandBottom() const {
    return _driver.GetApplication().GetStatic<Engine::Screen>().GetSize().y * BottomBarShare;
}

float FieldPointer::GetBandTop() const {
    return _driver.GetApplication().GetStatic<Engine::Screen>().GetSize().y * (1.0f - TopBarShare);
}

bool FieldPointer::IsReachable(glm::ivec2 cell) const {
    glm::vec2 point = GetScreenPoint(cell);
    float width = _driver.GetApplication().GetStatic<Engine::Screen>().GetSize().x;
    return point.x > 0 && point.x < width && point.y > GetBandBottom() && point.y < GetBandTop();
}

bool FieldPointer::IsNearMiddle(glm::ivec2 cell) const {
    float middle = (GetBandBottom() + GetBandTop()) * 0.5f;
    return std::abs(GetScreenPoint(cell).y - middle) <= MiddleTolerance;
}

void FieldPointer::ScrollIntoView(glm::ivec2 cell, bool toMiddle) {
    auto* grid = GameProbe(_driver.GetApplication()).Find<Gameplay::LevelGrid>();
    auto* settings = GameProbe(_driver.GetApplication()).Find<Gameplay::InputSettings>();
    auto isPlaced = [&] { return IsReachable(cell) && (!toMiddle || IsNearMiddle(cell)); };
    for (int attempt = 0; attempt < MaxScrolls && !isPlaced(); ++attempt) {
        float middle = (GetBandBottom() + GetBandTop()) * 0.5f;
        float wanted = GetScreenPoint(cell).y;
        // A press that neither clicks nor drags: on a cell in the middle of the band whose occupant is neither, where
        // no control lies over it (a factory's, say), as a finger avoids the buttons when it scrolls.
        const Gameplay::LevelCell* grip = nullptr;
        float best = 0;
        for (Gameplay::LevelCell* candidate : grid->GetCellList()) {
            glm::ivec2 at = candidate->GetCoordinate();
            if (!IsReachable(at)) continue;
            Gameplay::ObjectType type = candidate->GetType();
            if (settings && (Contains(settings->ClickableTypes, type) || Contains(settings->MovableTypes, type)))
                continue;
            glm::vec2 point = GetScreenPoint(at);
            if (IsUnderInterface(point)) continue;
            float distance = std::abs(point.y - middle) + std::abs(static_cast<float>(at.x - 4)) * 4;
            if (!grip || distance < best) {
                grip = candidate;
                best = distance;
            }
        }
        if (!grip) throw Engine::InvalidOperationError("No free place on the field to scroll it from");
        glm::vec2 from = GetScreenPoint(grip->GetCoordinate());
        // The world follows the finger: sliding down brings farther rows up.
        float slide = std::clamp(middle - wanted, GetBandBottom() + 1 - from.y, GetBandTop() - 1 - from.y);
        glm::vec2 to{from.x, from.y + slide};
        _driver.Press(from);
        for (int step = 1; step <= SlideSteps; ++step)
            _driver.Move(from + (to - from) * (static_cast<float>(step) / SlideSteps));
        _driver.Release();
        _driver.Wait(GlideSeconds);
        if (toMiddle && IsReachable(cell) && std::abs(GetScreenPoint(cell).y - wanted) < StillPixels) break;
    }
    if (!IsReachable(cell))
        throw Engine::InvalidOperationError(
            fmt::format("The cell ({}, {}) cannot be brought into view", cell.x, cell.y));
}

void FieldPointer::Tap(glm::ivec2 cell) {
    static_cast<void>(GetCell(cell));
    ScrollIntoView(cell, false);
    _driver.Press(GetScreenPoint(cell));
    _driver.Release();
}

void FieldPointer::Drag(glm::ivec2 from, glm::ivec2 to, bool hold) {
    static_cast<void>(GetCell(from));
    static_cast<void>(GetCell(to));
    ScrollIntoView(from, false);
    glm::vec2 start = GetScreenPoint(from);
    _driver.Press(start);
    glm::vec2 at = start;
    // Out of view: hold the unit at the edge of the screen until the target comes between the bars.
    double waited = 0;
    while (!IsReachable(to)) {
        float height = _driver.GetApplication().GetStatic<Engine::Screen>().GetSize().y;
        glm::vec2 edge{at.x, GetScreenPoint(to).y > GetBandTop() ? height - 2 : 2.0f};
        if (at != edge) {
            at = edge;
            _driver.Move(at);
        } else {
            _driver.RunFrames(1);
            waited += Driver::FrameStep;
        }
        if (waited > MaxEdgeScrollSeconds) {
            if (!hold) _driver.Release();
            throw Engine::InvalidOperationError(fmt::format("The cell ({}, {}) never came into view", to.x, to.y));
        }
    }
    glm::vec2 begin = at;
    for (int step = 1; step <= SlideSteps; ++step) {
        // Asked again at each step: the view may still be gliding.
        at = begin + (GetScreenPoint(to) - begin) * (static_cast<float>(step) / SlideSteps);
        _driver.Move(at);
    }
    if (!hold) _driver.Release();
}

}  // namespace Testing

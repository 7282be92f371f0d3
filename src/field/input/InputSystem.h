#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Inject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "utilities/sides/SideType.h"

// The one pointer of the game (the first finger, or the mouse) turned into grid events. Once a frame of play it casts
// a ray from the camera through the pointer onto the cell layer: a press on a cell whose occupant is clickable raises
// `OnClick`, one on a movable occupant raises `OnDrag` (a press may do both, the click first), and while the pointer
// is held it follows the hovered cell and the side of that cell the pointer lies in. The release, a new press, or
// the pointer leaving the screen raises `OnDrop` for a drag that is flagged. A press or hold that hits no cell is not
// seen, so during a drag the hovered cell keeps its last value; a press that begins over the interface is ignored
// until its release. Main thread only.
namespace Engine {
class Camera;
}  // namespace Engine

namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class LevelCell;
class LevelGrid;
class LevelReference;
struct InputSettings;
struct LayerMaskes;

class InputSystem final : public Engine::Object {
public:
    static constexpr float RayLength = 100.0f;

    // Once, on the first level load: keeps the drag flag with the own events and resets on a tutorial start.
    void Initialize();
    // Once per frame of play.
    void Tick();
    // Forgets the press over the interface and the drag flag.
    void Reset();

    // The cell pressed last, and the cell and side under the held pointer.
    [[nodiscard]] glm::ivec2 GetCellCoordinateOrigin() const { return _cellCoordinateOrigin; }
    [[nodiscard]] glm::ivec2 GetCellCoordinateCurrent() const { return _cellCoordinateCurrent; }
    [[nodiscard]] Utilities::SideType GetCellCurrentSideType() const { return _cellCurrentSideType; }
    // The world points under the pointer at the press and now, their height along the level clamped to its edges.
    [[nodiscard]] const glm::vec3& GetScreenToWorldPointOrigin() const { return _screenToWorldPointOrigin; }
    [[nodiscard]] const glm::vec3& GetScreenToWorldPointCurrent() const { return _screenToWorldPointCurrent; }
    // A drag has been raised and not yet dropped.
    [[nodiscard]] bool IsDragAndDrop() const { return _dragAndDrop; }

    Engine::Event<> OnClick;
    Engine::Event<> OnDrag;
    Engine::Event<> OnDrop;

private:
    // True once for each excursion of the pointer beyond the screen; the next press re-arms it.
    bool OutsideScreenCheck();
    void TouchDown();
    void Touch();
    void TouchUp(bool outside);

    [[nodiscard]] glm::vec3 GetHitPoint() const;
    // The cell this frame's ray hit; null when it hit none or something that is no cell.
    [[nodiscard]] LevelCell* GetHitCell() const;
    [[nodiscard]] glm::ivec2 GetCellCoordinate() const;
    [[nodiscard]] Utilities::SideType GetSideType() const;

    Engine::Inject<InputSettings> _inputSettings;
    Engine::Inject<LayerMaskes> _layerMaskes;
    Engine::Inject<Engine::Camera> _camera;
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<Utilities::ComponentTable<LevelCell>> _levelCellTable;
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;

    glm::ivec2 _cellCoordinateOrigin{0};
    glm::ivec2 _cellCoordinateCurrent{0};
    Utilities::SideType _cellCurrentSideType = Utilities::SideType::Center;
    Engine::Ray _ray;
    Engine::RaycastHit _hit;
    bool _hasHit = false;  // this frame's ray hit something on the cell layer
    glm::vec3 _screenToWorldPointOrigin{0};
    glm::vec3 _screenToWorldPointCurrent{0};
    glm::ivec2 _cellCoordinateNew{0};
    bool _isOnUi = false;
    bool _dragAndDrop = false;
    bool _wasOutsideScreen = false;
};

}  // namespace Gameplay

#pragma once

#include "engine/di/Inject.h"
#include "field/buildings/BasePreopenBuilding.h"
#include "field/buildings/IActivatable.h"

// A conquered border, open to the player once every factory below it works. Opening it moves the head office into
// its cells (and the row above), brings the camera back to the head office, hands out its cards and chest (not when
// the level's restore reopens it) and removes the border. While a factory below it is not working, opening answers
// false and changes nothing.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class CameraScrollingSystem;
class LevelGrid;
class LevelReference;

class PreopenBorder final : public BasePreopenBuilding, public IActivatable {
public:
    // In content: {"type": "PreopenBorder"}
    static void DescribeFields(Engine::Fields<PreopenBorder>&) {}

    // Without a level or a head office to move: `InvalidOperationError`.
    Engine::Task<bool> ActivateTask(bool autoActivation) override;

private:
    Engine::Inject<LevelReference> _levelReference;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<CameraScrollingSystem> _cameraScrollingSystem;
};

}  // namespace Gameplay

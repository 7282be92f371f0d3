#pragma once

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// Makes a widget set: a copy of its template in the game scene, filled by the scene's container, handed its grid
// object, put where the object stands and turned as the camera is, so that it faces the player. It joins the game
// canvas by itself when it starts (`UiLayerBridge`).
namespace Engine {
class Camera;
class Container;
}  // namespace Engine

namespace Gameplay {

class UiLayerBridge;
struct UiLayerBridgeParams;

class UiLayerBridgeCustomFactory final : public Engine::Object {
public:
    // Throws `InvalidOperationError` without a template or a grid object, or when the template's root has no
    // `UiLayerBridge` (nothing of it is left then).
    UiLayerBridge& Create(const UiLayerBridgeParams& params);

private:
    Engine::Inject<Engine::Container> _container;
    Engine::Inject<Engine::Camera> _camera;
};

}  // namespace Gameplay

#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "utilities/tables/CachedComponent.h"

// The root of a widget set: the labels, bars and buttons that the game canvas shows over one grid object. Its widgets
// sit on the same object and reach the grid object through `GetEntity`. When it starts it waits for the canvas's
// first placement, joins the canvas and follows its object with the position constraint on its own object, lifted
// along the line of sight as the canvas is; from then on it is destroyed with its object, and destroys itself at
// once when the object is gone before it could join.
namespace Gameplay {

class Entity;
class GameCanvas;
class GameCanvasPlacementer;

class UiLayerBridge final : public Utilities::CachedComponent<UiLayerBridge> {
public:
    // The grid object; null once it is destroyed. Written by the factory before the set starts.
    [[nodiscard]] Entity* GetEntity() const { return _entity.TryGet(); }
    void SetEntity(Entity* entity);

    // Destroys the set's object at the end of the frame.
    void Dispose();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Task<> AttachTask();

    Engine::Inject<GameCanvas> _gameCanvas;
    Engine::Inject<GameCanvasPlacementer> _gameCanvasPlacementer;

    Engine::Ref<Entity> _entity;
};

}  // namespace Gameplay

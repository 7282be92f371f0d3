#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A line across the level that the player must conquer (and then open) to go on. It joins its level's borders when
// it starts (after the level has become the current one, also for a border that is part of the level's template) and
// leaves them when destroyed, so the lowest border standing is where units may go.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class Level;
class LevelReference;

class BorderBuilding final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<BorderBuilding>&) {}

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Inject<LevelReference> _levelReference;

    Engine::Ref<Level> _level;  // the level it joined
};

}  // namespace Gameplay

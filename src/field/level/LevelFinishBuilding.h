#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// The level's exit, in any of its states: it registers its object as the level's finish when it starts. Starting
// comes after the level has become the current one, also for an exit that is part of the level's template.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class LevelReference;

class LevelFinishBuilding final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<LevelFinishBuilding>&) {}

protected:
    void OnStarted() override;

private:
    Engine::Inject<LevelReference> _levelReference;
};

}  // namespace Gameplay

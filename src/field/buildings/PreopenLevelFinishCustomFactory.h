#pragma once

#include "engine/di/Inject.h"
#include "field/buildings/BasePreopenCustomFactory.h"

// Makes the opened level exit where the conquered one stood (see `BasePreopenCustomFactory`), then announces
// `NextLevelAvailable`.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class PreopenLevelFinish;
struct BuildingParams;

class PreopenLevelFinishCustomFactory final : public BasePreopenCustomFactory {
public:
    PreopenLevelFinish& Create(const BuildingParams& params);

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
};

}  // namespace Gameplay

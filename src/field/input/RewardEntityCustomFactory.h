#pragma once

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// Makes loot pick-ups: a copy of the given template, holding what the params say, standing in the params' cell at
// once (it takes the cell, whatever stood there: a conquered enemy leaves its loot where it fell). Announces each
// with the global event `RewardGenerated`. A template without a `RewardEntity` is an `InvalidOperationError`, and
// the copy is destroyed again; missing params are an `ArgumentOutOfRangeError`.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class RewardEntity;
struct RewardEntityParams;

class RewardEntityCustomFactory final : public Engine::Object {
public:
    RewardEntity& Create(const RewardEntityParams& params);

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
};

}  // namespace Gameplay

#pragma once

#include "engine/di/Inject.h"
#include "field/buildings/BasePreopenCustomFactory.h"

// Makes the opened factory where the conquered one stood (see `BasePreopenCustomFactory`): it also produces what the
// closed one was to produce, needs its card (the tier it asks for stays the template's) and keeps its place on the
// level, also on its `Mine` so that the level's list stays numbered. Then it announces `MineOpened`. A template
// without `PreopenMine`, `SpecialResource` or `MineRequiredCard` on its root is a `ContentError`, and the copy goes.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class Mine;
class MineRequiredCard;
class PreopenMine;
class SpecialResource;
struct MineParams;

class PreopenMineCustomFactory final : public BasePreopenCustomFactory {
public:
    PreopenMine& Create(const MineParams& params);

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
};

}  // namespace Gameplay

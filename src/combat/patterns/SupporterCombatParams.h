#pragma once

#include "combat/patterns/BaseUnitCombatParams.h"
#include "combat/patterns/IAmplifier.h"

// A medic: it hits only the cell it attacks, and raises the damage dealt from each of the up to eight cells around it
// (not its own) while it rests there: by 0.25 below its kind's middle tier, 0.5 from it and 1 from the high tier; a
// tier of 0 or below adds nothing. It leaves the amplifiers' table when it goes.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class SupporterCombatParams final : public BaseUnitCombatParams, public IAmplifier {
public:
    static constexpr float LowIncrease = 0.25f;
    static constexpr float MiddleIncrease = 0.5f;
    static constexpr float HighIncrease = 1.0f;

    // In content: {"type": "SupporterCombatParams"}
    static void DescribeFields(Engine::Fields<SupporterCombatParams>& fields);

    SupporterCombatParams() : BaseUnitCombatParams(UnitType::Supporter) {}

    [[nodiscard]] float GetIncrease() const override;
    [[nodiscard]] std::vector<LevelCell*> GetCellsForAmplifier(LevelCell& centerCell) override;
    void CollectCellsForAmplifier(LevelCell& centerCell, std::vector<LevelCell*>& cells) override;

protected:
    void CollectCells(LevelCell& firstCell, Utilities::SideType sideType, std::optional<int> tier,
                      std::vector<LevelCell*>& cells) override;
    void OnDestroyed() override;

private:
    Engine::Inject<Utilities::ComponentTable<IAmplifier>> _amplifierTable;
};

}  // namespace Gameplay

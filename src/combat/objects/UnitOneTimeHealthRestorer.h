#pragma once

#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// Heals a unit to full once it is merged.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Health;

class UnitOneTimeHealthRestorer final : public Utilities::CachedComponent<UnitOneTimeHealthRestorer> {
public:
    static void DescribeFields(Engine::Fields<UnitOneTimeHealthRestorer>& fields);

    void MergeUnits();

private:
    Engine::Inject<Utilities::ComponentTable<Health>> _healthTable;
};

}  // namespace Gameplay

#pragma once

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "field/entities/IClickable.h"
#include "utilities/tables/CachedComponent.h"

// A unit's knockdown state: whether it is down, how far it has recovered (0 to 1) and the seconds left until it can
// rise. In the played mode no fight knocks a unit down; only a restored unit comes back with its saved state, and a
// merge clears it. Going down is announced to the whole game (`UnitKnockdown`); every change of the state raises
// `OnStateChange`. Tapping the unit, and a merge, raise `OnRecovery`.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class UnitKnockdownController final : public Utilities::CachedComponent<UnitKnockdownController>, public IClickable {
public:
    static void DescribeFields(Engine::Fields<UnitKnockdownController>& fields);

    [[nodiscard]] bool GetIsKnockdown() const { return _isKnockdown; }
    void SetIsKnockdown(bool isKnockdown);
    [[nodiscard]] double GetRecoveryProgress() const { return _recoveryProgress; }
    void SetRecoveryProgress(double progress) { _recoveryProgress = progress; }
    [[nodiscard]] double GetTimeToRecoveryLeft() const { return _timeToRecoveryLeft; }
    void SetTimeToRecoveryLeft(double seconds) { _timeToRecoveryLeft = seconds; }
    [[nodiscard]] bool IsReadyForRise() const { return _recoveryProgress >= 1.0; }

    void Click() override;
    // The unit was merged: up and fully recovered.
    void MergeUnits();

    Engine::Event<> OnStateChange;
    Engine::Event<> OnRecovery;

protected:
    void OnDestroyed() override;

private:
    Engine::Inject<Utilities::ComponentTable<IClickable>> _clickableTable;

    bool _isKnockdown = false;
    double _recoveryProgress = 0;
    double _timeToRecoveryLeft = 0;
};

}  // namespace Gameplay

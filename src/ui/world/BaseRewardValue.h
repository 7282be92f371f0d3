#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// A label over a loot pick-up with the amount it pays, written once when the widget starts (a pick-up's amount never
// changes). A subclass says how its kind of amount reads. A widget set that follows an object without a
// `RewardEntity` is a mistake of its template, reported as an `InvalidOperationError` naming the object.
namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class UiLayerBridge;
struct RewardEntityParams;

class BaseRewardValue : public Engine::Component {
public:
    template <class T>
    static void DescribeFields(Engine::Fields<T>& fields) {
        fields.Add("_rewardValueText", &BaseRewardValue::_rewardValueText);
    }

protected:
    BaseRewardValue() = default;

    void OnStarted() final;

    [[nodiscard]] virtual std::string DescribeAmount(const RewardEntityParams& params) const = 0;

private:
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;

    Engine::Ref<Engine::Text> _rewardValueText;
};

}  // namespace Gameplay

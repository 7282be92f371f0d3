/*
 * Writes the reward's integer count as plain decimal digits, without separators or a suffix.
 */
#include "ui/world/IntCurrencyRewardValue.h"

#include "field/records/FactoryParams.h"

namespace Gameplay {

std::string IntCurrencyRewardValue::DescribeAmount(const RewardEntityParams& params) const {
    return std::to_string(params.IntCount);
}

}  // namespace Gameplay

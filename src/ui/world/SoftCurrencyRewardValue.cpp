/*
 * Turns the reward's big-integer count into short text: 1234567 becomes "1.23" followed by the
 * million suffix.
 */
#include "ui/world/SoftCurrencyRewardValue.h"

#include "field/records/FactoryParams.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

std::string SoftCurrencyRewardValue::DescribeAmount(const RewardEntityParams& params) const {
    return Utilities::BigIntegerExtensions::ToShortString(params.BigIntegerCount);
}

}  // namespace Gameplay

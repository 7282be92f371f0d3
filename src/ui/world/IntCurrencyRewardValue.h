#pragma once

#include "ui/world/BaseRewardValue.h"

// The banknotes or Pills a pick-up pays, as a plain number.
// In content: {"type": "IntCurrencyRewardValue", "_rewardValueText": "Value"}
namespace Gameplay {

class IntCurrencyRewardValue final : public BaseRewardValue {
protected:
    [[nodiscard]] std::string DescribeAmount(const RewardEntityParams& params) const override;
};

}  // namespace Gameplay

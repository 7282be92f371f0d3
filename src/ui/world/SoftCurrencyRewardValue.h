#pragma once

#include "ui/world/BaseRewardValue.h"

// The coins a pick-up pays, in the short form of big amounts ("999.99 AA").
// In content: {"type": "SoftCurrencyRewardValue", "_rewardValueText": "Value"}
namespace Gameplay {

class SoftCurrencyRewardValue final : public BaseRewardValue {
protected:
    [[nodiscard]] std::string DescribeAmount(const RewardEntityParams& params) const override;
};

}  // namespace Gameplay

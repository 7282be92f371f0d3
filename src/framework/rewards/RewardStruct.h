#pragma once

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "framework/rewards/RewardType.h"

// One reward: what it pays in and how much, the amount written as a decimal number (amounts of coins go beyond
// 64 bits, so they travel as text and are read by the kind of value that receives them).
namespace Brennic {

struct RewardStruct {
    RewardStruct() = default;
    RewardStruct(RewardType type, std::string value) : type(type), value(std::move(value)) {}

    RewardType type = RewardType::None;
    std::string value;

    static void DescribeFields(Engine::Fields<RewardStruct>& fields) {
        fields.Add("type", &RewardStruct::type);
        fields.Add("value", &RewardStruct::value);
    }
};

}  // namespace Brennic

#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/resources/ResourceType.h"
#include "framework/rewards/RewardType.h"
#include "framework/settings/BrennicSystemSettings.h"

// The definition asset of RewardType (Settings/RewardsSystemSettings): for each kind of reward, the persistent value
// that receives it and its picture (a sprite path such as "sprites/coin", as images name them). A lookup takes the
// first row whose name hashes to the kind; without one it writes an error line and answers None or no sprite.
namespace Brennic {

struct RewardElement {
    std::string name;
    ResourceType resourceType = ResourceType::None;
    std::string sprite;

    static void DescribeFields(Engine::Fields<RewardElement>& fields) {
        fields.Add("name", &RewardElement::name);
        fields.Add("resourceType", &RewardElement::resourceType);
        fields.Add("sprite", &RewardElement::sprite);
    }
};

class RewardsSystemSettings final : public BrennicSystemSettings<RewardsSystemSettings> {
public:
    [[nodiscard]] ResourceType GetResourceType(RewardType type) const;
    // Empty when the kind has no row.
    [[nodiscard]] std::string GetSprite(RewardType type) const;

    [[nodiscard]] bool ValidateAll() const override;
    [[nodiscard]] bool ValidateStrings() const;
    [[nodiscard]] bool ValidateDuplicate() const;

    std::vector<RewardElement> rewards;

    static void DescribeFields(Engine::Fields<RewardsSystemSettings>& fields) {
        fields.Add("rewards", &RewardsSystemSettings::rewards);
    }

private:
    // The row of `type`; null, after the error line, when there is none.
    [[nodiscard]] const RewardElement* FindReward(RewardType type) const;
};

}  // namespace Brennic

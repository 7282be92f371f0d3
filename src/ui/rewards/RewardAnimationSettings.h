#pragma once

#include "data/content/TemplateRef.h"
#include "engine/content/Fields.h"
#include "framework/core/StaticSettingsAsset.h"

// How a gained amount flies to its counter (Settings/RewardAnimationSettings): the pooled element that shows the count
// and carries the icons, the template of one icon, how many icons a flight throws, and the lengths of its steps in
// seconds: the count's move to the middle of its way (which the icons wait out before they leave), the icons'
// scatter, their way to the counter, and how long before the last icon arrives the element is hidden.
namespace Gameplay {

class RewardAnimationSettings : public Brennic::StaticSettingsAsset<RewardAnimationSettings> {
public:
    TemplateRef RewardElementTemplate;  // its root carries a RewardElement
    TemplateRef ImageTemplate;          // its root carries an Image
    int IconsCount = 15;
    float MovingTextDuration = 0.35f;
    float RandomizeImagesDuration = 0.3f;
    float MovingImagesDuration = 0.6f;
    float MovingInstanceImageDelay = 0.1f;

    static void DescribeFields(Engine::Fields<RewardAnimationSettings>& fields) {
        fields.Add("RewardElementTemplate", &RewardAnimationSettings::RewardElementTemplate);
        fields.Add("ImageTemplate", &RewardAnimationSettings::ImageTemplate);
        fields.Add("IconsCount", &RewardAnimationSettings::IconsCount);
        fields.Add("MovingTextDuration", &RewardAnimationSettings::MovingTextDuration);
        fields.Add("RandomizeImagesDuration", &RewardAnimationSettings::RandomizeImagesDuration);
        fields.Add("MovingImagesDuration", &RewardAnimationSettings::MovingImagesDuration);
        fields.Add("MovingInstanceImageDelay", &RewardAnimationSettings::MovingInstanceImageDelay);
    }
};

}  // namespace Gameplay

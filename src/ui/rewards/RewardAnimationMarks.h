#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/rewards/RewardType.h"

// Where reward flights and grade labels live on the screen: the overlay canvas whose rectangle turns a world point into
// a place on it, the object under which the pooled flights and labels are kept (it spans the canvas, so that an
// anchored position is taken from the canvas's centre), and, for each kind of reward, the counter its icons fly to.
// It sits beside the game's installer, which hands it to the container as it is.
//     {"type": "RewardAnimationMarks", "_canvasRectTransform": "RewardsCanvas", "_parent": "RewardsCanvas/Flights",
//      "_currencyMarks": [{"Type": "SoftCurrency", "Element": "Hud/.../Coins/Icon"}, ...]}
namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Gameplay {

struct CurrencyMarkElement {
    Brennic::RewardType Type = Brennic::RewardType::None;
    Engine::Ref<Engine::SceneObject> Element;  // the counter the icons of `Type` fly to

    static void DescribeFields(Engine::Fields<CurrencyMarkElement>& fields) {
        fields.Add("Type", &CurrencyMarkElement::Type);
        fields.Add("Element", &CurrencyMarkElement::Element);
    }
};

class RewardAnimationMarks final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<RewardAnimationMarks>& fields);

    // Both throw `InvalidOperationError` when the content does not set them (or they are gone).
    [[nodiscard]] Engine::RectTransform& GetCanvasRectTransform() const;
    [[nodiscard]] Engine::SceneObject& GetParent() const;
    // The counter of the first mark of `type`; `InvalidOperationError` when no mark names the kind.
    [[nodiscard]] Engine::SceneObject& GetCurrencyMark(Brennic::RewardType type) const;

private:
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    Engine::Ref<Engine::SceneObject> _parent;
    std::vector<CurrencyMarkElement> _currencyMarks;
};

}  // namespace Gameplay

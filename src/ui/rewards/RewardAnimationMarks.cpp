/*
 * Resolves references set in the content and throws where one is empty, so that callers such as
 * `RewardAnimationHelper` can use the results without a null check. The references are looked up
 * anew at each call, which also catches an object destroyed since the last one.
 */
#include "ui/rewards/RewardAnimationMarks.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/enums/DynamicEnum.h"

namespace Gameplay {

void RewardAnimationMarks::DescribeFields(Engine::Fields<RewardAnimationMarks>& fields) {
    fields.Add("_canvasRectTransform", &RewardAnimationMarks::_canvasRectTransform);
    fields.Add("_parent", &RewardAnimationMarks::_parent);
    fields.Add("_currencyMarks", &RewardAnimationMarks::_currencyMarks);
}

Engine::RectTransform& RewardAnimationMarks::GetCanvasRectTransform() const {
    Engine::RectTransform* rect = _canvasRectTransform.TryGet();
    if (!rect) throw Engine::InvalidOperationError("RewardAnimationMarks: the canvas's rectangle is not set");
    return *rect;
}

Engine::SceneObject& RewardAnimationMarks::GetParent() const {
    Engine::SceneObject* parent = _parent.TryGet();
    if (!parent) throw Engine::InvalidOperationError("RewardAnimationMarks: the parent of the flights is not set");
    return *parent;
}

Engine::SceneObject& RewardAnimationMarks::GetCurrencyMark(Brennic::RewardType type) const {
    for (const CurrencyMarkElement& mark : _currencyMarks) {
        if (mark.Type != type) continue;
        if (Engine::SceneObject* element = mark.Element.TryGet()) return *element;
        // The first mark of the kind decides: when its object is unset or gone, the search ends in
        // the error below, even if a later mark names the same kind.
        break;
    }
    throw Engine::InvalidOperationError(
        fmt::format("RewardAnimationMarks has no counter for the reward {}", Brennic::DescribeMember(type)));
}

}  // namespace Gameplay

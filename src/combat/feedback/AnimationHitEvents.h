#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The hit frame of a unit's attack: its model's attack animation calls "OnHitEvent" when the blow lands, and the
// unit's entity (that of the nearest `ConvertToEntity` on the model or up from it) is marked with a `HitEvent`, which
// makes the targets flash. A mark still waiting is not added again; a unit without an entity (not converted, or its
// world gone) is not marked.
namespace Engine {
class ConvertToEntity;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class AnimationHitEvents final : public Engine::Component, public Engine::OffersOperations<AnimationHitEvents> {
public:
    static void DescribeFields(Engine::Fields<AnimationHitEvents>& fields);
    static void DescribeOperations(Engine::Operations<AnimationHitEvents>& operations);

    void OnHitEvent();

private:
    Engine::Ref<Engine::ConvertToEntity> _converter;
    bool _converterLookedUp = false;
};

}  // namespace Gameplay

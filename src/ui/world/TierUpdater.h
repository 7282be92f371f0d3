#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A widget that shows its grid object's tier as a number, and every new tier from then on.
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class UiLayerBridge;

class TierUpdater final : public Engine::Component {
public:
    // In content: {"type": "TierUpdater", "_tierText": "Badge/Tier"}
    static void DescribeFields(Engine::Fields<TierUpdater>& fields);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowTier(int tier);

    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;

    Engine::Ref<Engine::Text> _tierText;
    Engine::Ref<Entity> _entity;
};

}  // namespace Gameplay

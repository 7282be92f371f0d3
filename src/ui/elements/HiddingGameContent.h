#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/progress/GameFeatureType.h"

// A panel that exists for the player only once the progress opens its feature: until then it is transparent and takes
// no presses. It looks when its object is created and again at every change of the progress level. A feature that
// the progress settings do not list leaves the panel as the scene made it (the settings report the missing row).
namespace Brennic {
class ProgressSystem;
}

namespace Engine {
class CanvasGroup;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class HiddingGameContent final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<HiddingGameContent>& fields);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnProgressLevelChanged(int level);
    void Refresh();

    Engine::Inject<Brennic::ProgressSystem> _progressSystem;
    Brennic::GameFeatureType _gameFeatureType = Brennic::GameFeatureType::None;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _subscribed = false;
};

}  // namespace Gameplay

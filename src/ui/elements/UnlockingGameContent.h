#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/progress/GameFeatureType.h"

// A button that waits for the progress to open its feature: until then its icon shows the lock sprite and it cannot
// be pressed; from then on the icon shows the feature's own sprite. It looks when its object is created and again at
// every change of the progress level. A feature that the progress settings do not list leaves the button as the
// scene made it (the settings report the missing row).
namespace Brennic {
class ProgressSystem;
}

namespace Engine {
class Button;
class Image;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class UnlockingGameContent final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<UnlockingGameContent>& fields);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnProgressLevelChanged(int level);
    void Refresh();

    Engine::Inject<Brennic::ProgressSystem> _progressSystem;
    Brennic::GameFeatureType _gameFeatureType = Brennic::GameFeatureType::None;
    Engine::Ref<Engine::Image> _icon;
    std::string _lockSprite;
    std::string _unlockSprite;
    Engine::Ref<Engine::Button> _button;
    bool _subscribed = false;
};

}  // namespace Gameplay

#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A unit's health bar. Units hold their cells and are not hit in the static game mode, the one the game plays, so
// there the bar is hidden when the widget starts.
namespace Engine {
class ProgressBar;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class GameModeController;

class UnitHealthValue final : public Engine::Component {
public:
    // In content: {"type": "UnitHealthValue", "_progressor": "Health"}
    static void DescribeFields(Engine::Fields<UnitHealthValue>& fields);

protected:
    void OnStarted() override;

private:
    Engine::Inject<GameModeController> _gameModeController;

    Engine::Ref<Engine::ProgressBar> _progressor;
};

}  // namespace Gameplay

#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A unit's knockdown bar and the time left on it. In the static game mode, the one the game plays, the time text is
// hidden when the widget starts and the bar is left as its template has it.
namespace Engine {
class ProgressBar;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class GameModeController;

class UnitKnockdownProgressor final : public Engine::Component {
public:
    // In content: {"type": "UnitKnockdownProgressor", "_progressor": "Knockdown", "_timeLeftText": "Knockdown/Time"}
    static void DescribeFields(Engine::Fields<UnitKnockdownProgressor>& fields);

protected:
    void OnStarted() override;

private:
    Engine::Inject<GameModeController> _gameModeController;

    Engine::Ref<Engine::ProgressBar> _progressor;
    Engine::Ref<Engine::Text> _timeLeftText;
};

}  // namespace Gameplay

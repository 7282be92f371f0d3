#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Tells whoever listens that the game is quitting.
namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class AnalyticsInformationProvider final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<AnalyticsInformationProvider>&) {}

    Engine::Event<> OnGameExit;

protected:
    void OnQuit() override { OnGameExit.Invoke(); }
};

}  // namespace Gameplay

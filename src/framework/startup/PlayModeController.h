#pragma once

#include <string>

#include "engine/scene/Component.h"

// Lets any game scene be opened first. It runs before every other component of its scene; when the start has not
// run yet in this process, it takes the scene out of play (every root object of its scene and of the active scene is
// deactivated; objects kept across loads serve the whole run and stay), remembers the active scene when
// `GetBackHere` is set, and loads the loading scene of `ScenesSettings` in its place, which unloads the scene. The
// start then runs as usual, and its start point loads the remembered scene instead of the first one. Once the start has
// run, it does nothing.
namespace Engine {
class Scene;
template <class T>
class Fields;
}  // namespace Engine

namespace Brennic {

class PlayModeController final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -150000;
    static void DescribeFields(Engine::Fields<PlayModeController>& fields);

    // Whether a game scene opened first sent the game to the start, and the start point has not taken it over yet.
    [[nodiscard]] static bool IsForwardingToInitialization();
    // The scene to return to after the start; empty when the first game scene is to be loaded.
    [[nodiscard]] static const std::string& GetBackToSceneName();
    // Clears the forwarding and the remembered scene.
    static void FinalizeForwarding();

    bool GetBackHere = false;

protected:
    void OnCreated() override;

private:
    struct ForwardingState {
        bool isForwarding = false;
        std::string getBackToSceneName;
    };
    static ForwardingState& GetForwardingState();

    static void TakeSceneOutOfPlay(Engine::Scene& scene);
};

}  // namespace Brennic

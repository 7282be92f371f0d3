#pragma once

// What a run of the game needs before its first frame, shared by the executable and the test driver: the content
// types of the framework and the game, the scene builder, and the start from the loading scene. The application's
// storage must be open (and, to draw, the host and the renderer made) before `LaunchGame`.
namespace Engine {
class Application;
class ContentTypes;
}  // namespace Engine

namespace Gameplay {

// The framework's and the game's components and settings, one line each.
void RegisterGameContent(Engine::ContentTypes& types);

// Registers the content and starts loading the loading scene that `ScenesSettings` names; the frames that follow
// bring the game up. Throws `InvalidOperationError` when the settings are missing.
void LaunchGame(Engine::Application& application);

}  // namespace Gameplay

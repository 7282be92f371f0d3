#pragma once

// The framework's components, settings and navigation node kinds that content can name, one registration line each.
// The game calls this once for each application, before it loads a scene.
namespace Engine {
class ContentTypes;
}

namespace Brennic {

void RegisterFrameworkContent(Engine::ContentTypes& types);

}  // namespace Brennic

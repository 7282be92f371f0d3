#include "engine/content/RegisterEngineComponents.h"

#include "engine/content/ContentTypes.h"

namespace Engine {

// The content layer has no components of its own; the engine's others each add their line here.
void RegisterEngineComponents([[maybe_unused]] ContentTypes& types) {}

}  // namespace Engine

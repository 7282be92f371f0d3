#pragma once

// The engine's own components that content can name (cameras, colliders, constraints, containers), one
// registration line each. `ContentTypes` calls this when it is created, so every application knows them.
namespace Engine {

class ContentTypes;

void RegisterEngineComponents(ContentTypes& types);

}  // namespace Engine

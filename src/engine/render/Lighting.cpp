/*
 * Fetches the Lighting that the application keeps as a static.
 */
#include "engine/render/Lighting.h"

#include "engine/app/Application.h"

namespace Engine {

Lighting& Lighting::Get() {
    return Application::Get().GetStatic<Lighting>();
}

}  // namespace Engine

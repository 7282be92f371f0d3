#include "framework/content/RegisterFrameworkContent.h"

#include "engine/content/ContentTypes.h"
#include "framework/core/DebugSettings.h"

namespace Brennic {

void RegisterFrameworkContent(Engine::ContentTypes& types) {
    types.RegisterSettings<DebugSettings>("DebugSettings");
}

}  // namespace Brennic

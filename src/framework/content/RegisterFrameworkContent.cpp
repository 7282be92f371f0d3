#include "framework/content/RegisterFrameworkContent.h"

#include "engine/content/ContentTypes.h"
#include "framework/core/DebugSettings.h"
#include "framework/screen/CanvasAdapter.h"
#include "framework/screen/PinToSafeArea.h"
#include "framework/screen/TextCounter.h"

namespace Brennic {

void RegisterFrameworkContent(Engine::ContentTypes& types) {
    types.RegisterSettings<DebugSettings>("DebugSettings");
    types.RegisterComponent<Tools::PinToSafeArea>("PinToSafeArea");
    types.RegisterComponent<Tools::CanvasAdapter>("CanvasAdapter");
    types.RegisterComponent<TextCounter>("TextCounter");
}

}  // namespace Brennic

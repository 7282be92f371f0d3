#include "ui/field/MineProgressor.h"

#include "engine/content/Fields.h"
#include "engine/views/ProgressBar.h"
#include "field/mines/Mine.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void MineProgressor::DescribeFields(Engine::Fields<MineProgressor>& fields) {
    fields.Add("_progressor", &MineProgressor::_progressor);
}

void MineProgressor::OnStarted() {
    _mine = Engine::Ref<Mine>(FindFactory(*_uiLayerBridgeTable, *_mineTable, *this));
}

void MineProgressor::OnFrame() {
    // A bar eased toward a value that moves every frame would trail behind it, and run back at each new cycle.
    if (Mine* mine = _mine.TryGet()) _progressor->SetProgress(mine->GetProgress(), true);
}

}  // namespace Gameplay

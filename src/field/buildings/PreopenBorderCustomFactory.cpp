/*
 * Builds the border in two steps: `Make` checks the copy's components, then `Place` gives it the
 * cells, position, cards and chest from `params`.
 */
#include "field/buildings/PreopenBorderCustomFactory.h"

#include "field/buildings/PreopenBorder.h"
#include "field/records/FactoryParams.h"

namespace Gameplay {

PreopenBorder& PreopenBorderCustomFactory::Create(const BuildingParams& params) {
    PreopenBorder& border = Make<PreopenBorder>(params.Template, "PreopenBorder");
    Place(border.GetObject(), params.LevelCells, params.Position, params.OpenedCardTypes, params.ChestType);
    return border;
}

}  // namespace Gameplay

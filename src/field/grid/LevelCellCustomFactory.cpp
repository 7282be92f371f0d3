/*
 * Turns the cell template into finished grid cells, one for each call of `Create`, reusing the
 * loaded template between calls.
 */
#include "field/grid/LevelCellCustomFactory.h"

#include "data/content/InputSettings.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"

namespace Gameplay {

LevelCell& LevelCellCustomFactory::Create(const LevelCellParams& params) {
    const TemplatePtr& source = GetTemplate();
    Engine::SceneObject& object = InstantiateUnderGrid(source);
    LevelCell& cell = Require<LevelCell>(object, *source, "LevelCell");
    // `Construct` must precede `Initialize`, whose ray starts from the position set here.
    cell.Construct(params);
    cell.Initialize();
    return cell;
}

const TemplatePtr& LevelCellCustomFactory::GetTemplate() {
    const TemplateRef& key = _inputSettings->LevelCellTemplate;
    if (key.IsEmpty())
        throw Engine::ContentError("InputSettings names no LevelCellTemplate, so the grid has no cells to make");
    // The path is compared too, so a changed setting loads the new template at the next cell. It
    // is stored after the load, so a load that throws is tried again by the next call.
    if (!_template || _templatePath != key.GetPath()) {
        _template = key.LoadNow();
        _templatePath = key.GetPath();
    }
    return _template;
}

}  // namespace Gameplay

#pragma once

#include <memory>
#include <string>

#include "field/level/LevelObjectFactory.h"

// Makes the cells of the grid: a copy of the cell template that InputSettings names, under the level's grid parent,
// which then takes its place and coordinate and registers what stands over it. The template is loaded once, at the
// first cell, and kept; a missing or unreadable one is a `ContentError` that says so.
namespace Gameplay {

class LevelCell;
struct InputSettings;
struct LevelCellParams;

class LevelCellCustomFactory final : public LevelObjectFactory {
public:
    LevelCell& Create(const LevelCellParams& params);

private:
    [[nodiscard]] const TemplatePtr& GetTemplate();

    Engine::Inject<InputSettings> _inputSettings;

    TemplatePtr _template;
    std::string _templatePath;  // the reference `_template` was loaded from
};

}  // namespace Gameplay

#pragma once

#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"

// The content settings name object templates (units, spawners, pick-ups, buildings, widget sets, particle effects,
// the cell) by their path under content/, and the asset loader loads them when they are wanted. A reference's GUID
// is its file's name without the ending. A lookup that finds no row and may do without answers `NoTemplate`, the
// reference that names nothing, which the asset loader turns into no template.
namespace Gameplay {

using TemplateRef = Engine::AssetRef<Engine::Template>;

inline const TemplateRef NoTemplate;

}  // namespace Gameplay

#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"

// What the widget-set factory makes a set from: the loaded widget-set template and the grid object it belongs to.
namespace Gameplay {

class Entity;

struct UiLayerBridgeParams {
    std::shared_ptr<const Engine::Template> Template;
    Engine::Ref<Gameplay::Entity> Entity;
};

}  // namespace Gameplay

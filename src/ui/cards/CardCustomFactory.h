#pragma once

#include "engine/core/Object.h"
#include "engine/di/Inject.h"

// Makes a card tile: a copy of the template through the scene's container (so the tile gets its services), whose
// `CardElement` is then initialized for the card. The caller parents the tile where it belongs. Bound as the
// container's factory of `CardElement` from `CardParams`.
namespace Engine {
class Container;
}

namespace Gameplay {

class CardElement;
struct CardParams;

class CardCustomFactory final : public Engine::Object {
public:
    // Throws `InvalidOperationError` without a template, or when the template's root has no `CardElement` (nothing
    // of it is left then).
    CardElement& Create(const CardParams& params);

private:
    Engine::Inject<Engine::Container> _container;
};

}  // namespace Gameplay

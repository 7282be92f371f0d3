#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The base of the game's clickable components (the buy-unit button, the shop's offers, the click sound): when its
// object is created it listens to the `Button` on that object and hands every click to `OnClick`, then lets the
// subclass set itself up in `Initialize`. A click reaches it only while the button can be pressed (see `Button`).
// An object without a `Button` is an `InvalidOperationError` naming it, raised when the object is created.
namespace Engine {
class Button;
}

namespace Gameplay {

class BaseButton : public Engine::Component {
public:
    // The button on its own object, found on first use.
    [[nodiscard]] Engine::Button& GetButton();

protected:
    void OnCreated() final;

    // Runs once, when the object is created, after the click listener is in place.
    virtual void Initialize() {}
    virtual void OnClick() = 0;

private:
    Engine::Ref<Engine::Button> _baseButton;
};

}  // namespace Gameplay

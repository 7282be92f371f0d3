#pragma once

#include "engine/content/Fields.h"
#include "engine/di/Inject.h"
#include "ui/elements/BaseButton.h"

// The click sound of a button: every click plays `UiButton` at once, unqueued and whatever the game's time scale (a
// popup that stops the game still clicks).
namespace Brennic {
class SoundSystem;
}

namespace Gameplay {

class ButtonSound final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<ButtonSound>&) {}

protected:
    void OnClick() override;

private:
    Engine::Inject<Brennic::SoundSystem> _soundSystem;
};

}  // namespace Gameplay

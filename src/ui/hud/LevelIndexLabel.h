#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// The number of the player's level, counted from 1, on the text of its own object; shown when the object is
// created and again every time a level is completed.
namespace Engine {
class Text;
}

namespace Gameplay {

class LevelProgress;

class LevelIndexLabel final : public Engine::Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Redraw();
    // The text on its own object; throws `InvalidOperationError` when there is none.
    [[nodiscard]] Engine::Text& GetText();

    Engine::Inject<LevelProgress> _levelProgress;
    Engine::Ref<Engine::Text> _text;
    bool _subscribed = false;
};

}  // namespace Gameplay

#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Shows a count on the progress display of its own object (a `ProgressBar`) and keeps it up to date: `Initialize`
// hands it the count's getter and the event that announces a new count, and from then on every new count moves the
// display there, animated as the display is set up. A destroyed counter hears no more counts.
namespace Engine {
class ProgressBar;
}

namespace Brennic {

class TextCounter final : public Engine::Component {
public:
    // Keeps the getter, listens to `countChanged` (once, however often it is called with that event) and shows the
    // getter's count. Throws `ArgumentOutOfRangeError` for an empty getter.
    void Initialize(std::function<int()> getCount, Engine::Event<int>& countChanged);
    // Stops listening to `countChanged`.
    void Unsubscribe(Engine::Event<int>& countChanged);

    // Moves the display to the count, animated.
    void Refresh(int value);
    // Shows the count at once, as the first value of a display should.
    void FirstRefresh(int value);

protected:
    void OnCreated() override;

private:
    void OnCountChanged(int value) { Refresh(value); }
    // Looks for the display again while it is missing; throws `InvalidOperationError` when there is none.
    [[nodiscard]] Engine::ProgressBar& GetTextProgressor();

    Engine::Ref<Engine::ProgressBar> _textProgressor;
    std::function<int()> _getCount;
};

}  // namespace Brennic

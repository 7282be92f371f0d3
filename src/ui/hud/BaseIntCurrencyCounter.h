#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// A counter of a currency kept as a 32-bit value (Pills, banknotes), written as plain decimal on the text of its own
// object. From its creation it follows every change of its currency: each one, the first display included, plays
// the refill sound and counts from the number shown to the new value over half a second of game time; a change
// during a count starts over from where the count stands. A counter that is switched off meanwhile jumps to the
// value. The text is built in one reused buffer, so a steady count allocates nothing. A subclass names the currency.
namespace Brennic {
class SoundSystem;
}

namespace Engine {
class Text;
}

namespace Gameplay {

class IIntResourceSystem;

class BaseIntCurrencyCounter : public Engine::Component {
public:
    static constexpr float CountDuration = 0.5f;  // seconds of game time

protected:
    // The currency it shows.
    [[nodiscard]] virtual IIntResourceSystem& GetIntResourceSystem() const = 0;

    void OnCreated() final;
    void OnFrame() final;
    void OnDeactivated() final;
    void OnDestroyed() final;

private:
    void OnCountChanged(int count);
    void SetCurrentCount(float count);
    // Jumps to the value counted to and stops.
    void FinishCount();
    void WriteCurrentCount();
    // The text on its own object; throws `InvalidOperationError` when there is none.
    [[nodiscard]] Engine::Text& GetText();

    Engine::Inject<Brennic::SoundSystem> _soundSystem;
    Engine::Ref<Engine::Text> _text;
    int _currentCount = 0;  // what the count stands at
    int _targetCount = 0;
    bool _refreshing = false;
    bool _subscribed = false;
    Engine::TweenHandle _count;
    std::string _stringBuilder;
};

}  // namespace Gameplay

#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigInteger.h"

// The coin counter: the player's coins in their short form ("12,345", "1.23 M") on the text of its own object. From
// its creation it follows every change of the balance. A change first shows the amount the counter was heading for,
// then counts to the new one over half a second of game time, frame by frame, and ends on it exactly; a change
// during a count starts the next count from the previous target. A counter that is switched off meanwhile shows the
// new amount at once. An amount too large for the count's double precision is shown at once, too.
namespace Engine {
class Text;
}

namespace Gameplay {

class SoftCurrencySystem;

class SoftCurrencyCounter final : public Engine::Component {
public:
    static constexpr double CountDuration = 0.5;  // seconds of game time

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void OnCoinsChanged(const Brennic::BigInteger& value);
    // Shows `_finishValue` and stops counting.
    void FinishCount();
    void Show(const Brennic::BigInteger& value);
    // The text on its own object; throws `InvalidOperationError` when there is none.
    [[nodiscard]] Engine::Text& GetText();

    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Ref<Engine::Text> _text;
    Brennic::BigInteger _currentValue;  // where the count starts
    Brennic::BigInteger _newValue;      // what the count shows now
    Brennic::BigInteger _finishValue;   // where it ends
    double _countStart = 0;             // game time
    bool _counting = false;
    bool _subscribed = false;
};

}  // namespace Gameplay

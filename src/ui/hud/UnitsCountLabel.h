#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// The player's units against the unit limit, "4/10", on the text of its own object. It follows the count from its
// creation; a change of the cards may raise the limit, which the limit's calculator learns from the same
// announcement, so the label redraws a tenth of a second of game time after it. A label made with its scene draws
// again when it starts, as the limit is known only once the scene's services have started. Every redraw also lays
// out the rectangle of `forceRebuildLayout` (the label's own `ForceRebuildLayout` unless the content names another),
// so the row the label sits in fits the new text at once.
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class ForceRebuildLayout;
}

namespace Gameplay {

class CardsController;
class UnitsController;

class UnitsCountLabel final : public Engine::Component {
public:
    static constexpr double CardsChangeDelay = 0.1;  // seconds of game time

    static void DescribeFields(Engine::Fields<UnitsCountLabel>& fields);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnCountChanged(int count);
    void OnCardsChanged();
    Engine::Task<> RedrawAfterCardsChange();
    void Redraw(int count);
    // The text on its own object; throws `InvalidOperationError` when there is none.
    [[nodiscard]] Engine::Text& GetText();

    Engine::Inject<UnitsController> _unitsController;
    Engine::Inject<CardsController> _cardsController;
    Engine::Ref<Utilities::ForceRebuildLayout> _forceRebuildLayout;
    Engine::Ref<Engine::Text> _text;
    bool _subscribed = false;
};

}  // namespace Gameplay

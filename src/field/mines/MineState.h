#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Whether a factory works and whether it pays by itself. Only an active factory (set on its template) mines; an
// inactive one still stands in the level's list and holds back what lies above it. A factory whose template says so
// starts automated, without an event; otherwise it becomes automated when the player buys that or a restore says so.
// Every write of the automated flag, also an equal one, raises `OnAutomatedStateChanged` after storing it.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class MineState final : public Engine::Component {
public:
    // In content: {"type": "MineState", "_isActive": true, "_automatedByDefault": false}
    static void DescribeFields(Engine::Fields<MineState>& fields);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool GetAutomated() const { return _automated; }
    void SetAutomated(bool automated);

    Engine::Event<> OnAutomatedStateChanged;

protected:
    void OnCreated() override;

private:
    bool _isActive = false;
    bool _automatedByDefault = false;
    bool _automated = false;
};

}  // namespace Gameplay

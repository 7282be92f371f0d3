#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The cart of a working factory: its animator rolls it out with the bool "Show" once the cycle is nearly done, and
// back when the coins are taken.
namespace Engine {
class Animator;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class TrolleyAnimator final : public Engine::Component {
public:
    // In content: {"type": "TrolleyAnimator", "_animator": "Cart"} (the path of the object whose animator it is)
    static void DescribeFields(Engine::Fields<TrolleyAnimator>& fields);

    void Show();
    void Hide();

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Gameplay

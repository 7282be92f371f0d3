#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The Pills tile among a chest's content: the Pills icon and "+N".
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class UpgradeCurrencyCard final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<UpgradeCurrencyCard>& fields);

    void SetCount(int count);

private:
    Engine::Ref<Engine::Text> _countText;
};

}  // namespace Gameplay

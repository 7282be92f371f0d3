#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/bramblet/BaseManager.h"

// The install-attribution partners: scene objects, inactive until the advertisements start, each carrying an
// `AttributionPartner`. `Init` activates them in the order listed and then raises `OnInitialized`.
namespace Engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace Engine

namespace Tarvell::Bramblet {

class MmpManager final : public BaseManager {
public:
    static void DescribeFields(Engine::Fields<MmpManager>& fields);

    void Init();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    Engine::Event<> OnInitialized;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _partners;
    bool _initialized = false;
};

// One attribution partner: it starts the partner's service when its object becomes active.
class AttributionPartner final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<AttributionPartner>&) {}

protected:
    void OnActivated() override;
};

}  // namespace Tarvell::Bramblet

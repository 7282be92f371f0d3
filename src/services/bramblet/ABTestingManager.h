#pragma once

#include <optional>
#include <string>

#include "services/bramblet/BaseManager.h"

// The player's sample of the running A/B test: one of the configuration's samples, the same on every run of this
// device (it follows from the device's identifier); "" when no test runs. A development build takes the forced
// sample of the configuration instead when one is set. Worked out once a run.
namespace Engine {
template <class T>
class Fields;
}

namespace Tarvell::Bramblet {

class ABTestingManager final : public BaseManager {
public:
    static void DescribeFields(Engine::Fields<ABTestingManager>&) {}

    [[nodiscard]] const std::string& GetPlayerSample();

private:
    std::optional<std::string> _sample;
};

}  // namespace Tarvell::Bramblet

#pragma once

#include <string>

#include "engine/core/Event.h"

// The install-attribution partner: who brought the player to the game. `Start` begins its work once the player's
// consent is known; `OnStarted` follows on the main thread.
namespace Engine {

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start() = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    [[nodiscard]] virtual std::string GetPartnerName() const = 0;
    // Empty until the partner has one.
    [[nodiscard]] virtual std::string GetAttributionId() const = 0;

    Event<> OnStarted;
};

}  // namespace Engine

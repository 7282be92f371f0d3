#pragma once

#include <memory>

#include "engine/sdk/Attribution.h"

// The attribution partner the game ships with: every player came to the game by itself, so it has no attribution
// identifier, and it sends nothing anywhere. It reports itself started at the start of the next frame.
namespace Engine {

class LocalAttribution final : public IAttribution {
public:
    LocalAttribution();

    void Start() override;
    [[nodiscard]] bool IsStarted() const override { return _started; }
    [[nodiscard]] std::string GetPartnerName() const override { return "organic"; }
    [[nodiscard]] std::string GetAttributionId() const override { return {}; }

private:
    std::shared_ptr<LocalAttribution*> _alive;
    bool _started = false;
    bool _starting = false;
};

}  // namespace Engine

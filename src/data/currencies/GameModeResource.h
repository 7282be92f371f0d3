#pragma once

#include "framework/resources/PrefsResource.h"

// The game mode, a member of GameModeType kept as its number under "GameMode". Until something is stored its default
// is a mode drawn uniformly from all members with the application's random generator, drawn anew at every read of
// the default (a fresh install, a reset). The game mode service stores the one mode that is played at every start.
namespace Gameplay {

class GameModeResource final : public Brennic::PrefsIntResource {
public:
    explicit GameModeResource(Brennic::ResourcesSystem* resourcesSystem) : PrefsIntResource(resourcesSystem) {}

    [[nodiscard]] Brennic::ResourceType GetType() const override { return Brennic::ResourceType::GameMode; }

protected:
    [[nodiscard]] int GetDefaultValue() const override;
};

}  // namespace Gameplay

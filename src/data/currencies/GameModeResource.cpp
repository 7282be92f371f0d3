/*
 * Supplies a random game mode as the default value.
 */
#include "data/currencies/GameModeResource.h"

#include <iterator>

#include "data/enums/PlayKinds.h"
#include "engine/app/Application.h"

namespace Gameplay {

int GameModeResource::GetDefaultValue() const {
    const auto& modes = Engine::EnumNames<GameModeType>::members;
    int drawn = Engine::Application::Get().GetRandom().Range(0, static_cast<int>(std::size(modes)));
    // The draw is a position in the member list, so it is translated to that member's own number.
    return static_cast<int>(modes[static_cast<size_t>(drawn)].first);
}

}  // namespace Gameplay

#pragma once

#include "framework/enums/DynamicEnum.h"

// The game's music tracks, valued by the hashes of their names; each finds its row in `SoundSettings`.
#define BRENNIC_MUSIC_MEMBERS(X) X(Main)

namespace Brennic {
BRENNIC_DYNAMIC_ENUM(Music, BRENNIC_MUSIC_MEMBERS)
}  // namespace Brennic

BRENNIC_DYNAMIC_ENUM_NAMES(Brennic::Music, BRENNIC_MUSIC_MEMBERS)

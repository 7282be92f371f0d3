#pragma once

#include "framework/sound/Sound.h"

// An effect waiting in the sound system's queue, with the unscaled time at which it was asked for.
namespace Brennic {

struct SoundWithTime {
    Sound sound = Sound::None;
    double time = 0;        // unscaled seconds
    bool unscaled = false;  // never dropped as too old
};

}  // namespace Brennic

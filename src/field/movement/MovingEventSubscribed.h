#pragma once

// Tags an entity whose movable's drag and drop are already mirrored into the entity world.
namespace Gameplay {

struct MovingEventSubscribed {};

}  // namespace Gameplay

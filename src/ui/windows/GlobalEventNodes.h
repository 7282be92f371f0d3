#pragma once

#include "framework/events/GlobalEventNodes.h"

// The two node kinds that join the views' navigation graph to the global event bus, by the names the game's scenes
// give them. They are the framework's nodes, registered a second time under these names:
//   "GlobalEventNode" {event}: raises its event when the graph enters it (nothing for None), then goes on along its
//       first output, when there is one.
//   "GlobalEventPortalNode" {event}: listens while its graph runs; when its event is raised it takes the graph over
//       from whichever node is active and goes on from there.
namespace Gameplay {

using GlobalEventNode = Brennic::RaiseGlobalEventNode;
using GlobalEventPortalNode = Brennic::WaitForGlobalEventNode;

}  // namespace Gameplay

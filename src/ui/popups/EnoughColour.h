#pragma once

// The colour of a price figure in a popup: `EnoughColor` of the cards' presentation when the player holds enough,
// `NotEnoughColor` when not. The figure is the label's `Text`, on its object or the first one below it.
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class CardsVisualizationSettings;

class EnoughColour {
public:
    EnoughColour() = delete;

    static void Paint(Engine::SceneObject& label, bool enough, const CardsVisualizationSettings& settings);
};

}  // namespace Gameplay

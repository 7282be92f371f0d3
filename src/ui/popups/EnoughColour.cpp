/*
 * Tints a price figure by whether the player can pay it; a label with no text component is left as
 * it is.
 */
#include "ui/popups/EnoughColour.h"

#include "data/content/CardsVisualizationSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void EnoughColour::Paint(Engine::SceneObject& label, bool enough, const CardsVisualizationSettings& settings) {
    if (Engine::Text* text = label.GetComponentInChildren<Engine::Text>(true))
        text->SetColour(enough ? settings.EnoughColor : settings.NotEnoughColor);
}

}  // namespace Gameplay

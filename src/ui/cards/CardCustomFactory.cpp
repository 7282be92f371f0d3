/*
 * Builds a card tile in three steps: copy the template into the container's scene, find the
 * CardElement on the copy, and initialize it. A failure after the copy destroys it before the
 * error leaves, so the caller gets a working tile or an exception.
 */
#include "ui/cards/CardCustomFactory.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/enums/DynamicEnum.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"

namespace Gameplay {

CardElement& CardCustomFactory::Create(const CardParams& params) {
    // Checked before anything is instantiated, so this error has nothing to clean up.
    if (!params.Template)
        throw Engine::InvalidOperationError(fmt::format("The tile of the card {} cannot be made without its template",
                                                        Brennic::DescribeMember(params.Type)));

    Engine::SceneObject& object = Engine::Instantiate(*params.Template, *_container->GetObject().GetScene());
    auto* element = object.GetComponent<CardElement>();
    if (!element) {
        object.Destroy();
        throw Engine::InvalidOperationError(
            fmt::format("The card tile {} has no CardElement on its root", params.Template->GetPath()));
    }
    try {
        // Throws, for example, when the tile lacks a reference that CardElement requires.
        element->Init(params.Type, params.Interactived);
    } catch (...) {
        // A tile that cannot show its card is not left half made on the screen.
        object.Destroy();
        throw;
    }
    return *element;
}

}  // namespace Gameplay

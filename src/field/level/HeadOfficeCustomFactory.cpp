/*
 * Instantiates the head office and puts it at its position; HeadOffice::OnStarted does the
 * registering, so the level need not know the returned object yet.
 */
#include "field/level/HeadOfficeCustomFactory.h"

#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/level/HeadOffice.h"
#include "field/level/HeadOfficeParams.h"

namespace Gameplay {

HeadOffice& HeadOfficeCustomFactory::Create(const HeadOfficeParams& params) {
    Engine::SceneObject& object = InstantiateUnderGrid(params.Template);
    HeadOffice& headOffice = Require<HeadOffice>(object, *params.Template, "HeadOffice");
    object.GetTransform().SetPosition(params.Position);
    return headOffice;
}

}  // namespace Gameplay

#include "engine/content/RegisterEngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/constraints/RotationConstraint.h"
#include "engine/content/ContentTypes.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

// The engine's components that content can name, one line each.
void RegisterEngineComponents(ContentTypes& types) {
    types.RegisterComponent<Camera>("Camera");
    types.RegisterComponent<BoxCollider>("BoxCollider");
    types.RegisterComponent<PositionConstraint>("PositionConstraint");
    types.RegisterComponent<RotationConstraint>("RotationConstraint");
    types.RegisterComponent<Container>("Container");
    types.RegisterComponent<MeshRenderer>("MeshRenderer");
    types.RegisterComponent<ParticleSystem>("ParticleSystem");
    types.RegisterComponent<AudioSource>("AudioSource");
    types.RegisterComponent<Animator>("Animator");
}

}  // namespace Engine

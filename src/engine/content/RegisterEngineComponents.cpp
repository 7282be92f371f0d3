/*
 * Ties component classes to the names by which content asks for them, with one templated call per
 * class on the ContentTypes passed in. Class and name are separate arguments, so a class can be
 * renamed here without touching content as long as its string stays, while a changed string no
 * longer matches files that use the old one. A new component needs its header included as well as
 * a line in the function, since the class is a template argument.
 */
#include "engine/content/RegisterEngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/constraints/RotationConstraint.h"
#include "engine/content/ContentTypes.h"
#include "engine/di/Container.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutoutDimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/views/NavigationGraph.h"
#include "engine/views/ProgressBar.h"
#include "engine/views/UiPopup.h"
#include "engine/views/UiView.h"

namespace Engine {

// The engine's components that content can name, one line each.
void RegisterEngineComponents(ContentTypes& types) {
    // The string is what a component's JSON gives as its "type", as in {"type": "Camera"};
    // throughout this list it is spelled like the class.
    types.RegisterComponent<Camera>("Camera");
    types.RegisterComponent<BoxCollider>("BoxCollider");
    types.RegisterComponent<ConvertToEntity>("ConvertToEntity");
    types.RegisterComponent<PositionConstraint>("PositionConstraint");
    types.RegisterComponent<RotationConstraint>("RotationConstraint");
    // The dependency injection container is registered like any other component, so content can
    // put one on an object.
    types.RegisterComponent<Container>("Container");
    types.RegisterComponent<MeshRenderer>("MeshRenderer");
    types.RegisterComponent<ParticleSystem>("ParticleSystem");
    types.RegisterComponent<RectTransform>("RectTransform");
    types.RegisterComponent<Canvas>("Canvas");
    types.RegisterComponent<CanvasScaler>("CanvasScaler");
    types.RegisterComponent<CanvasGroup>("CanvasGroup");
    types.RegisterComponent<RectMask2D>("RectMask2D");
    types.RegisterComponent<Image>("Image");
    types.RegisterComponent<CutoutDimmer>("CutoutDimmer");
    types.RegisterComponent<LayoutElement>("LayoutElement");
    // Content picks a direction by picking the type: the horizontal and vertical groups have a
    // name each, and this list has no plain "LayoutGroup".
    types.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.RegisterComponent<Button>("Button");
    types.RegisterComponent<Text>("Text");
    types.RegisterComponent<Toggle>("Toggle");
    types.RegisterComponent<ToggleGroup>("ToggleGroup");
    types.RegisterComponent<ScrollRect>("ScrollRect");
    types.RegisterComponent<Animator>("Animator");
    types.RegisterComponent<AudioSource>("AudioSource");
    types.RegisterComponent<UiView>("UiView");
    types.RegisterComponent<UiPopup>("UiPopup");
    types.RegisterComponent<ProgressBar>("ProgressBar");
    types.RegisterComponent<NavigationGraph>("NavigationGraph");
}

}  // namespace Engine

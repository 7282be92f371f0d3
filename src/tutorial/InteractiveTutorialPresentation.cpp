// The presentation of a step: the spotlight windows, the hand, the combat-zone frames, the blocker strips and the
// text panel (the step machine is in InteractiveTutorialSystem.cpp).
#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "combat/patterns/IAmplifier.h"
#include "combat/patterns/IUnitCombatParams.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutDimmer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/highlight/LevelGridLightningController.h"
#include "field/input/CameraScrollingSystem.h"
#include "field/units/Unit.h"
#include "framework/core/DebugSystem.h"
#include "loop/state/GameStateController.h"
#include "tutorial/InteractiveTutorialSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "tutorial/elements/InteractiveTutorialTextElement.h"
#include "tutorial/settings/InteractiveTutorialSettings.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay::Tutorial {

namespace {

// Cell positions are centres, so half a cell on each side reaches the outer edge.
constexpr float HalfCell = 0.5f;
constexpr float SquareCornerRadius = 28;  // canvas units
constexpr float HandPressedScale = 0.85f;
constexpr float GlideSeconds = 0.8f;
constexpr float SqueezeSeconds = 0.25f;
constexpr float HandFadeSeconds = 0.1f;
constexpr float PulseHalfSeconds = 0.5f;
constexpr float LightningSeconds = 0.3f;
// Seconds between two looks for the ends of the hand's glide while one of them is missing.
constexpr float MissingGlideTargetWait = 0.25f;
// The interface's bars, in canvas units: a target behind them cannot be pressed.
constexpr float BottomBarHeight = 250;
// Both bar heights are multiplied by the canvas scale before they are compared with pixels: at
// scale 2 this bar takes 400 pixels.
constexpr float TopBarHeight = 200;

// GetMaskSprite returns a reference, so its fallback has to outlive the call.
const std::string NoSprite;

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
    return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
           a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

}  // namespace

// Lookups

Engine::RectTransform* InteractiveTutorialSystem::GetElementRectTransform(std::string_view id) const {
    // An empty id means that no element was asked for, so it gives null without the warning below.
    if (id.empty()) return nullptr;
    if (InteractiveTutorialElement* element = InteractiveTutorialElement::FindActive(id))
        return &Engine::RectTransform::Of(element->GetObject());
    // The message says that no object with an InteractiveTutorialElement and this id was found, so
    // the step gets no mask.
    Brennic::DebugSystem::LogWarning(
        fmt::format("Не найден объект с компонентом InteractiveTutorialElement и id={}! Маска не будет установлена на "
                    "данном шаге!",
                    id));
    return nullptr;
}

// Gives the cells under a tutorial element that is also in the entities table. An element outside
// that table counts as not found, and an empty id warns here too, unlike in
// GetElementRectTransform.
std::vector<LevelCell*> InteractiveTutorialSystem::GetElements(std::string_view id) const {
    if (!id.empty()) {
        InteractiveTutorialElement* element = InteractiveTutorialElement::FindActive(id);
        if (element && _entitiesTable->Has(&element->GetObject()))
            return _levelGrid->GetCellsWhereObjectIsLocated(&element->GetObject());
    }
    Brennic::DebugSystem::LogWarning(
        fmt::format("Не найден объект с компонентом InteractiveTutorialElement и id={}! Маска не будет установлена на "
                    "данном шаге!",
                    id));
    return {};
}

// Walks the grid's cells instead of asking FindActive, so it finds an object only while it stands
// on the field. The first match in cell order wins. It logs nothing when the search fails, which
// lets Refind and the waiting loop in LevelCellLightning call it again and again.
Engine::SceneObject* InteractiveTutorialSystem::GetGameElementTransform(std::string_view id) const {
    if (id.empty() || !_levelGrid->GetLevel()) return nullptr;
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        ObjectType type = cell->GetType();
        if (type == ObjectType::None || type == ObjectType::Environment) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        if (!object) continue;
        auto* element = object->GetComponent<InteractiveTutorialElement>();
        if (element && element->GetId() == id) return object;
    }
    return nullptr;
}

// Masks

void InteractiveTutorialSystem::ResetMask() {
    // Cancelling stops the hand and lightning tasks of the step that ends. The new source must
    // follow, or the next step's tasks would start with a token that is already cancelled.
    _presentationCts.Cancel();
    _presentationCts = Engine::CancellationSource();
    if (_levelCellLightning && _levelGrid->GetLevel()) _levelGridLightningController->Clear();
    _maskTarget = {};
    _secondMaskTarget = {};
    _maskShown = false;
    _secondMaskShown = false;
    _stepWaitsForTarget = false;
    _targetMissingSeconds = 0;
    _handFollowsMask = false;
    if (Engine::RectTransform* second = _secondInvertMaskWindow.TryGet()) second->GetObject().SetActive(false);
    if (Engine::SceneObject* hand = _helpHand.TryGet()) {
        hand->SetActive(false);
        if (hand->GetParent() != &GetObject()) hand->SetParent(&GetObject(), false);
    }
    _handShown = false;
    // A cancelled animation leaves the hand at whatever alpha and scale it had reached, so both
    // are put back here.
    SetHandAlpha(0);
    SetHandScale(1);
    if (Engine::SceneObject* mask = _invertMask.TryGet()) mask->SetActive(false);
}

// The mask type's enum value is the index into the settings' list, so the order of that list has
// to match the enum.
const std::string& InteractiveTutorialSystem::GetMaskSprite(int type) const {
    const auto& sprites = _settings->invertMaskSprites;
    // A list shorter than the types a step uses draws the window without a frame rather than failing the step.
    if (type < 0 || type >= static_cast<int>(sprites.size())) return NoSprite;
    return sprites[static_cast<size_t>(type)];
}

// Turns a step's mask settings into a window, a gliding hand or lit cells. Round, Corner and
// Square with an empty maskElementId return at once and leave the current presentation as it is.
void InteractiveTutorialSystem::CheckForInvertMask(const InteractiveTutorialSequenceStep& step) {
    const std::string& sprite = GetMaskSprite(static_cast<int>(step.invertMaskType));
    // Only a step that waits for a click on its element is skipped when the element stays missing,
    // since nothing could then complete it.
    bool waits = step.tutorialNextStepCriteria == TutorialNextStepCriteria::ClickOnElement;
    auto target = [&step](TargetKind kind) {
        MaskTarget made;
        made.kind = kind;
        made.id = step.maskElementId;
        made.scaleBias = step.scaleBias;
        made.offset = step.offsetOfMask;
        return made;
    };
    switch (step.invertMaskType) {
        case InvertMaskType::Round:
        case InvertMaskType::Corner:
            if (step.maskElementId.empty()) return;
            // Here a location other than Canvas counts as Game, while Square tells the locations
            // apart and throws on an unknown one. These two types pass false for the hand,
            // whatever the step's drawHand says.
            SetMask(
                target(step.elementLocation == TutorElementLocation::Canvas ? TargetKind::Canvas : TargetKind::Game),
                sprite, step.invertMaskType == InvertMaskType::Corner, false, false, waits);
            return;
        case InvertMaskType::Square: {
            if (step.maskElementId.empty()) return;
            TargetKind kind = TargetKind::None;
            switch (step.elementLocation) {
                case TutorElementLocation::Game: kind = TargetKind::Game; break;
                case TutorElementLocation::Canvas: kind = TargetKind::Canvas; break;
                case TutorElementLocation::GameCanvas: kind = TargetKind::GameCanvas; break;
                default:
                    throw Engine::ArgumentOutOfRangeError(
                        fmt::format("A square mask has no location {}", static_cast<int>(step.elementLocation)));
            }
            SetMask(target(kind), sprite, true, step.drawHand, step.animateHand, waits);
            return;
        }
        case InvertMaskType::WholeScreen: SetMaskWholeScreen(); return;
        case InvertMaskType::MovingHand: {
            TargetKind kind =
                step.elementLocation == TutorElementLocation::Canvas ? TargetKind::Canvas : TargetKind::Game;
            MaskTarget from = target(kind);
            MaskTarget to = target(kind);
            // The two ends differ only in their id: the scale bias and offset of both come from
            // the step itself, not from secondMaskSettings.
            to.id = step.secondMaskSettings.maskElementId;
            // The task is not awaited, because its loop has no end of its own. It runs until
            // ResetMask cancels the token.
            static_cast<void>(HandMovingTask(from, to, step.animateHand, _presentationCts.GetToken()));
            return;
        }
        case InvertMaskType::LightningCombatZone:
            static_cast<void>(LevelCellLightning(step.maskElementId, step.onlyFirstCellLightning,
                                                 step.showSupportCellLightning, _presentationCts.GetToken()));
            return;
        default: ResetMask(); return;
    }
}

// Handles the optional second window, which is drawn for canvas steps alone. Two cases reach
// beyond it: WholeScreen drops the first mask's target, and an unlisted type resets the whole
// presentation, the first mask included.
void InteractiveTutorialSystem::CheckForSecondInvertMask(const InteractiveTutorialSequenceStep& step) {
    const SecondMaskSettings& second = step.secondMaskSettings;
    switch (second.invertMaskType) {
        case InvertMaskType::Round:
        case InvertMaskType::Corner:
        case InvertMaskType::Square: break;
        case InvertMaskType::WholeScreen: SetMaskWholeScreen(); return;
        case InvertMaskType::MovingHand:
        case InvertMaskType::LightningCombatZone: return;
        default: ResetMask(); return;
    }
    if (second.maskElementId.empty() || step.elementLocation != TutorElementLocation::Canvas) return;
    MaskTarget target;
    target.kind = TargetKind::Canvas;
    target.id = second.maskElementId;
    target.scaleBias = second.scaleBias;
    target.offset = second.offsetOfMask;
    SetSecondMask(std::move(target), GetMaskSprite(static_cast<int>(second.invertMaskType)),
                  second.invertMaskType != InvertMaskType::Round);
}

// Looks up the target, sets the window's style and lets FollowTargets place it within the same
// call, so the window need not wait for the next update. The target, hand and waiting fields must
// be stored before that call, because FollowTargets reads them.
void InteractiveTutorialSystem::SetMask(MaskTarget target, const std::string& sprite, bool sliced, bool drawHand,
                                        bool pulse, bool waitForTarget) {
    // The first look warns when nothing carries the id; the step keeps looking for a moment (FollowTargets).
    if (target.kind == TargetKind::Canvas) {
        target.rect = GetElementRectTransform(target.id);
    } else if (target.kind == TargetKind::GameCanvas) {
        // This kind is looked up without the warning that the other two log.
        if (InteractiveTutorialElement* element = InteractiveTutorialElement::FindActive(target.id))
            target.rect = &Engine::RectTransform::Of(element->GetObject());
    } else if (!GetElements(target.id).empty()) {
        // GetElements found cells for this id, which it can do only after FindActive returned an
        // element, so the result is dereferenced without a check.
        target.object = &InteractiveTutorialElement::FindActive(target.id)->GetObject();
    }
    if (Engine::Image* image = _invertMaskWindowImage.TryGet()) {
        image->SetSprite(sprite);
        Engine::SpriteMeshSettings drawn = image->GetSpriteSettings();
        // Sliced drawing keeps the sprite's corners undistorted when the window takes the target's
        // size; a simple image stretches as a whole.
        drawn.type = sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple;
        image->SetSpriteSettings(drawn);
    }
    // SetMaskWholeScreen scales the window to zero, so a later window has to get its size back.
    if (Engine::RectTransform* window = _invertMaskWindow.TryGet()) window->GetTransform().SetLocalScale(glm::vec3(1));
    _maskTarget = std::move(target);
    _handFollowsMask = drawHand;
    _stepWaitsForTarget = waitForTarget;
    _targetMissingSeconds = 0;
    if (Engine::CutoutDimmer* dimmer = _invertMaskDimmer.TryGet())
        dimmer->SetCornerRadius(sliced ? SquareCornerRadius : 0);
    FollowTargets();
    // The pulse is started once here. FollowTargets shows the hand with ShowHand(false) each time
    // the target comes back, because starting a pulse there would add another endless loop on
    // every return.
    if (drawHand && pulse) static_cast<void>(ScallingHand(_presentationCts.GetToken()));
}

// The second window has no hand, no waiting and no dimmer settings of its own. FollowTargets
// places it, and updates the first window in the same pass.
void InteractiveTutorialSystem::SetSecondMask(MaskTarget target, const std::string& sprite, bool sliced) {
    target.rect = GetElementRectTransform(target.id);
    if (Engine::Image* image = _secondInvertMaskWindowImage.TryGet()) {
        image->SetSprite(sprite);
        Engine::SpriteMeshSettings drawn = image->GetSpriteSettings();
        drawn.type = sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple;
        image->SetSpriteSettings(drawn);
    }
    _secondMaskTarget = std::move(target);
    FollowTargets();
}

// Shows the dimmer with its window scaled to zero, so no opening is left. With the target cleared,
// FollowTargets leaves this state alone, and TryGetMaskWindow recognises it by the zero scale.
void InteractiveTutorialSystem::SetMaskWholeScreen() {
    _maskTarget = {};
    _stepWaitsForTarget = false;
    if (Engine::RectTransform* window = _invertMaskWindow.TryGet()) window->GetTransform().SetLocalScale(glm::vec3(0));
    if (Engine::SceneObject* mask = _invertMask.TryGet()) mask->SetActive(true);
    _maskShown = true;
}

// Makes sure the target's reference still points to something that carries the id, and searches
// anew only when it does not. The id is checked as well as the object, since an element may have
// been given another one. False means that nothing was found.
bool InteractiveTutorialSystem::Refind(MaskTarget& target) const {
    switch (target.kind) {
        case TargetKind::Canvas:
        case TargetKind::GameCanvas: {
            Engine::RectTransform* rect = target.rect.TryGet();
            auto* element = rect ? rect->GetObject().GetComponent<InteractiveTutorialElement>() : nullptr;
            // A hidden interface element counts as gone, which lets an active one with the same id
            // take its place.
            if (rect && rect->GetObject().IsActiveInHierarchy() && element && element->GetId() == target.id)
                return true;
            InteractiveTutorialElement* found = InteractiveTutorialElement::FindActive(target.id);
            target.rect = found ? &Engine::RectTransform::Of(found->GetObject()) : nullptr;
            return found != nullptr;
        }
        case TargetKind::Game: {
            Engine::SceneObject* object = target.object.TryGet();
            auto* element = object ? object->GetComponent<InteractiveTutorialElement>() : nullptr;
            // An object queued for destruction can still be reached through its reference, so it
            // is ruled out explicitly. That way a replacement on the grid is picked up.
            if (object && !object->IsDestroyQueued() && element && element->GetId() == target.id) return true;
            target.object = GetGameElementTransform(target.id);
            return static_cast<bool>(target.object);
        }
        case TargetKind::None: break;
    }
    return false;
}

// Measures the target in screen pixels, then applies the step's offset and scale bias. It expects
// Refind to have refreshed the reference. The result counts only when true is returned: a
// rectangle without area is written but reported as false.
bool InteractiveTutorialSystem::TryGetTargetScreenRect(const MaskTarget& target, Engine::Rect& rect) const {
    Engine::Camera* camera = _camera.TryGet();
    glm::vec2 min{0};
    glm::vec2 max{0};
    if (target.kind == TargetKind::Game) {
        Engine::SceneObject* object = target.object.TryGet();
        if (!object || !camera) return false;
        std::vector<LevelCell*> cells = _levelGrid->GetCellsWhereObjectIsLocated(object);
        if (cells.empty()) return false;
        // The box grows over all cells the object stands on, so a large object gets one window
        // around its whole footprint.
        glm::vec3 low = cells.front()->GetTransform().GetPosition();
        glm::vec3 high = low;
        for (LevelCell* cell : cells) {
            glm::vec3 position = cell->GetTransform().GetPosition();
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // The footprint is projected at height 0. One cell at x 3, z 5 covers 2.5 to 3.5 and 4.5
        // to 5.5; a second cell at x 4 widens the first span to 2.5 to 4.5.
        glm::vec3 a = camera->WorldToScreenPoint({low.x - HalfCell, 0, low.z - HalfCell});
        glm::vec3 b = camera->WorldToScreenPoint({high.x + HalfCell, 0, high.z + HalfCell});
        // The view direction decides which projected point lies lower or further left, so the two
        // are sorted again on the screen.
        min = glm::min(glm::vec2(a), glm::vec2(b));
        max = glm::max(glm::vec2(a), glm::vec2(b));
    } else if (target.kind == TargetKind::Canvas || target.kind == TargetKind::GameCanvas) {
        Engine::RectTransform* element = target.rect.TryGet();
        if (!element || !element->GetObject().IsActiveInHierarchy()) return false;
        std::array<glm::vec3, 4> corners;
        element->GetWorldCorners(corners);
        Engine::Canvas* canvas = element->GetCanvas();
        bool overlay = canvas && canvas->GetRenderMode() == Engine::CanvasRenderMode::Overlay;
        // An overlay canvas can be measured without a camera; any other canvas needs one to
        // project its corners.
        if (!overlay && !camera) return false;
        // The limits start the wrong way round, so the first corner replaces both.
        min = glm::vec2(std::numeric_limits<float>::max());
        max = glm::vec2(std::numeric_limits<float>::lowest());
        for (const glm::vec3& corner : corners) {
            // Below an overlay canvas the world is the screen in pixels.
            glm::vec2 point = overlay ? glm::vec2(corner) : glm::vec2(camera->WorldToScreenPoint(corner));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    } else {
        return false;
    }
    float scale = GetCanvasScale();
    // The offset is in canvas units and is scaled to pixels, while the bias stretches the box
    // about its centre. For x from 100 to 200, scale 2, offset 10 and bias 1.5, the centre is 150
    // + 20 = 170 and the width 150, which gives 95 to 245.
    glm::vec2 centre = (min + max) * 0.5f + target.offset * scale;
    glm::vec2 size = (max - min) * target.scaleBias;
    rect = Engine::Rect::FromMinMax(centre - size * 0.5f, centre + size * 0.5f);
    return rect.HasArea();
}

// The size is converted to canvas units, so 300 pixels at scale 2 become 150, but the position is
// set in pixels. That mix fits a window below an overlay canvas, where world positions are screen
// pixels.
void InteractiveTutorialSystem::PlaceWindow(Engine::RectTransform& window, const Engine::Rect& screenRect) {
    float scale = GetCanvasScale();
    window.SetSizeDelta(screenRect.size / scale);
    window.GetTransform().SetPosition(glm::vec3(screenRect.GetCenter(), 0));
}

float InteractiveTutorialSystem::GetCanvasScale() const {
    const Engine::Canvas* canvas = _canvas.TryGet();
    float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    // Callers divide by this value, so a zero or negative factor is replaced by 1.
    return scale > 0 ? scale : 1.0f;
}

// Finds both targets again and moves the windows, the hand and the text to them, so they keep up
// with a scrolling camera or a replaced object. Each call adds one frame's time to the missing
// counter, so the grace period holds in seconds when this runs once per frame.
void InteractiveTutorialSystem::FollowTargets() {
    if (_maskTarget.kind != TargetKind::None) {
        Engine::Rect rect;
        Engine::RectTransform* window = _invertMaskWindow.TryGet();
        // The order matters: Refind has to renew the reference before the rectangle is measured
        // from it.
        if (Refind(_maskTarget) && TryGetTargetScreenRect(_maskTarget, rect) && window) {
            PlaceWindow(*window, rect);
            if (Engine::SceneObject* mask = _invertMask.TryGet()) mask->SetActive(true);
            _maskShown = true;
            _targetMissingSeconds = 0;
            if (_handFollowsMask) {
                SetHandPoint(rect.GetCenter());
                // ShowHand puts the scale back to 1, so calling it every frame would fight with a
                // running pulse. It is called only when the hand was hidden.
                if (!_handShown) ShowHand(false);
            }
        } else {
            if (Engine::SceneObject* mask = _invertMask.TryGet()) mask->SetActive(false);
            _maskShown = false;
            if (_handFollowsMask && _helpHand) {
                _helpHand->SetActive(false);
                _handShown = false;
            }
            if (_stepShown && _stepWaitsForTarget) {
                // Unscaled time lets the grace period run on while the game's own time is slowed
                // or stopped. The counter goes back to 0 as soon as the target is found, so only
                // an unbroken absence adds up.
                _targetMissingSeconds += Engine::Application::Get().GetTime().GetUnscaledDeltaTime();
                // What the step waits for went (collected, closed) or never came: waiting on would hold the player.
                if (_targetMissingSeconds > TargetGraceSeconds) {
                    Log("Tutorial - the target " + _maskTarget.id + " is gone. Go to the next step.");
                    GotoNextSequenceStep();
                    // The step change may already have replaced the targets and the text, so the
                    // rest of this pass is left out.
                    return;
                }
            }
        }
    }
    if (_secondMaskTarget.kind != TargetKind::None) {
        Engine::Rect rect;
        Engine::RectTransform* window = _secondInvertMaskWindow.TryGet();
        bool found = Refind(_secondMaskTarget) && TryGetTargetScreenRect(_secondMaskTarget, rect) && window;
        if (found) PlaceWindow(*window, rect);
        // A missing second target merely hides its window; it does not move the step on.
        if (window) window->GetObject().SetActive(found);
        _secondMaskShown = found;
    }
    // The panel comes last because its place depends on where the window and the hand are now.
    if (_textShown) PlaceTextPanel();
}

void InteractiveTutorialSystem::BringTargetIntoView() {
    // Plain canvas targets do not move with the camera, so scrolling could not uncover them.
    if (_maskTarget.kind != TargetKind::Game && _maskTarget.kind != TargetKind::GameCanvas) return;
    Engine::Rect rect;
    if (!Refind(_maskTarget) || !TryGetTargetScreenRect(_maskTarget, rect)) return;
    Engine::Camera* camera = _camera.TryGet();
    if (!camera) return;
    float scale = GetCanvasScale();
    float height = camera->GetPixelRect().size.y;
    // The camera stays put when the target lies wholly between the bars. With scale 2 and a height
    // of 1920 pixels, that means a lower edge at 500 or more and an upper edge at 1520 or less.
    if (rect.GetMin().y >= BottomBarHeight * scale && rect.GetMax().y <= height - TopBarHeight * scale) return;
    // Refind has just succeeded, so the reference that belongs to this kind is set.
    const Engine::Transform* target =
        _maskTarget.kind == TargetKind::Game ? &_maskTarget.object->GetTransform() : &_maskTarget.rect->GetTransform();
    _cameraScrollingSystem->GlideToShow(target->GetPosition().z);
}

// Hand

void InteractiveTutorialSystem::ShowHand(bool pulse) {
    Engine::SceneObject* hand = _helpHand.TryGet();
    if (!hand) return;
    hand->SetActive(true);
    // Later siblings are drawn on top, so this keeps the hand above the others under its parent.
    hand->SetAsLastSibling();
    _handShown = true;
    SetHandScale(1);
    SetHandAlpha(1);
    if (pulse) static_cast<void>(ScallingHand(_presentationCts.GetToken()));
}

void InteractiveTutorialSystem::SetHandPoint(glm::vec2 screenPoint) {
    if (Engine::SceneObject* hand = _helpHand.TryGet()) hand->GetTransform().SetPosition(glm::vec3(screenPoint, 0));
}

void InteractiveTutorialSystem::SetHandAlpha(float alpha) {
    Engine::Image* image = _helpHandImage.TryGet();
    if (!image) return;
    glm::vec4 colour = image->GetColour();
    colour.a = alpha;
    image->SetColour(colour);
}

// The scale goes to the image, while SetHandPoint sets a position, so pulsing and gliding can run
// side by side.
void InteractiveTutorialSystem::SetHandScale(float scale) {
    if (Engine::Image* image = _helpHandImage.TryGet()) image->GetTransform().SetLocalScale(glm::vec3(scale));
}

// The hand counts as long as its object is active, even at the moments when it has faded to alpha
// 0.
bool InteractiveTutorialSystem::TryGetHandPoint(glm::vec2& point) const {
    const Engine::SceneObject* hand = _helpHand.TryGet();
    if (!hand || !hand->IsActiveInHierarchy()) return false;
    point = glm::vec2(hand->GetTransform().GetPosition());
    return true;
}

bool InteractiveTutorialSystem::TryGetMaskWindow(Engine::Rect& window) const {
    const Engine::SceneObject* mask = _invertMask.TryGet();
    const Engine::RectTransform* rect = _invertMaskWindow.TryGet();
    // A zero scale marks the whole-screen mask, which has no window although the mask itself is
    // showing.
    if (!mask || !rect || !mask->IsActiveInHierarchy() || rect->GetTransform().GetLocalScale().x == 0) return false;
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other and serve as the minimum and maximum.
    window = Engine::Rect::FromMinMax(glm::vec2(corners[0]), glm::vec2(corners[2]));
    return window.HasArea();
}

bool InteractiveTutorialSystem::TryGetTextPanel(Engine::Rect& panel) const {
    const Engine::RectTransform* rect = _tutorPanel.TryGet();
    if (!_textShown || !rect || !rect->GetObject().IsActiveInHierarchy()) return false;
    // Measured from the anchor and the size rather than the corners, which shrink while the panel pops in.
    glm::vec2 centre(rect->GetTransform().GetPosition());
    glm::vec2 size = rect->GetSizeDelta() * GetCanvasScale();
    panel = Engine::Rect::FromMinMax(centre - size * 0.5f, centre + size * 0.5f);
    return panel.HasArea();
}

// Moves one hand property in a straight line from one value to the other; Alpha and Scale use only
// the x component. The start value is set before the first wait and the end value is reached
// exactly, since t is capped at 1. With 0.8 seconds, t is 0.25 after 0.2 seconds. A duration of
// zero or less jumps straight to the end.
Engine::Task<> InteractiveTutorialSystem::Animate(HandProperty property, glm::vec2 from, glm::vec2 to, float seconds,
                                                  Engine::CancellationToken token) {
    float elapsed = 0;
    while (true) {
        float t = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
        glm::vec2 value = from + (to - from) * t;
        switch (property) {
            case HandProperty::Point: SetHandPoint(value); break;
            case HandProperty::Alpha: SetHandAlpha(value.x); break;
            case HandProperty::Scale: SetHandScale(value.x); break;
        }
        if (t >= 1) co_return;
        co_await Engine::NextFrame(token);
        // This is the game's scaled time, so the hand stands still while that time is stopped.
        elapsed += Engine::Application::Get().GetTime().GetDeltaTime();
    }
}

// Repeats the drag gesture from one target to the other until the token is cancelled. The targets
// are taken by value because a coroutine outlives the call that started it, and references to the
// caller's locals would dangle after the first wait. With the squeeze a round takes 0.1 + 0.25 +
// 0.8 + 0.25 + 0.1 = 1.5 seconds, without it 1 second.
Engine::Task<> InteractiveTutorialSystem::HandMovingTask(MaskTarget from, MaskTarget to, bool squeeze,
                                                         Engine::CancellationToken token) {
    from.object = GetGameElementTransform(from.id);
    to.object = GetGameElementTransform(to.id);
    Engine::Rect start;
    Engine::Rect end;
    while (true) {
        // The two are found again each round: the camera scrolls, and the fighter may be replaced by a merge.
        bool found =
            Refind(from) && Refind(to) && TryGetTargetScreenRect(from, start) && TryGetTargetScreenRect(to, end);
        if (!found) {
            if (Engine::SceneObject* hand = _helpHand.TryGet()) hand->SetActive(false);
            _handShown = false;
            // Waiting here keeps the loop from searching the grid every frame, and gives control
            // back to the engine while a target is missing.
            co_await Engine::Delay(MissingGlideTargetWait, token);
            continue;
        }
        if (!_handShown) {
            ShowHand(false);
            // ShowHand makes the hand opaque, so it is made transparent again to let the fade
            // start from 0.
            SetHandAlpha(0);
        }
        SetHandPoint(start.GetCenter());
        co_await Animate(HandProperty::Alpha, glm::vec2(0), glm::vec2(1), HandFadeSeconds, token);
        if (squeeze)
            co_await Animate(HandProperty::Scale, glm::vec2(1), glm::vec2(HandPressedScale), SqueezeSeconds, token);
        // Both points were measured at the start of the round, so scrolling during the glide shows
        // up in the next round.
        co_await Animate(HandProperty::Point, start.GetCenter(), end.GetCenter(), GlideSeconds, token);
        if (squeeze)
            co_await Animate(HandProperty::Scale, glm::vec2(HandPressedScale), glm::vec2(1), SqueezeSeconds, token);
        co_await Animate(HandProperty::Alpha, glm::vec2(1), glm::vec2(0), HandFadeSeconds, token);
    }
}

// One pulse goes from 1 to 0.85 and back in 1 second. The loop ends only through the token.
Engine::Task<> InteractiveTutorialSystem::ScallingHand(Engine::CancellationToken token) {
    SetHandScale(1);
    while (true) {
        co_await Animate(HandProperty::Scale, glm::vec2(1), glm::vec2(HandPressedScale), PulseHalfSeconds, token);
        co_await Animate(HandProperty::Scale, glm::vec2(HandPressedScale), glm::vec2(1), PulseHalfSeconds, token);
    }
}

// Combat zone

Engine::Task<> InteractiveTutorialSystem::LevelCellLightning(std::string id, bool onlyFirstTierCells,
                                                             bool showCellSupport, Engine::CancellationToken token) {
    // ResetMask reads this flag to decide whether the grid's highlight has to be cleared.
    _levelCellLightning = true;
    if (_levelGrid->GetLevel()) _levelGridLightningController->Clear();
    // Looked for every frame until the step ends.
    Engine::SceneObject* object = GetGameElementTransform(id);
    while (!object) {
        co_await Engine::NextFrame(token);
        object = GetGameElementTransform(id);
    }
    Engine::Ref<Entity> entity = _entitiesTable->Get(object);
    LevelCell* centre = entity ? entity->GetLevelCell() : nullptr;
    auto* pattern = object->GetComponent<IUnitCombatParams>();
    // Without a cell or a combat pattern there is nothing to draw, so the task ends before it
    // changes the game state.
    if (!centre || !pattern) co_return;
    _gameStateController->SetCurrentState(GameplayStateType::Tutorial);
    LevelCell* first = centre;
    // The pattern is laid out from the cell above the unit. At the edge of the grid there is none,
    // and the unit's own cell is used instead.
    if (!_levelGrid->TryToGetNeighboringCell(Utilities::SideType::Up, centre, first)) first = centre;
    // The cells may disappear while the task waits, so they are held as references that can be
    // tested after each wait.
    Engine::Ref<LevelCell> centreRef(centre);
    Engine::Ref<LevelCell> firstRef(first);

    // Capturing the two references by reference is sound because both live in the coroutine's
    // frame, as this lambda does.
    auto showTier = [this, pattern, &centreRef, &firstRef](int tier) {
        _levelGridLightningController->Attack(*centreRef, pattern->GetCells(*firstRef, Utilities::SideType::Up, tier),
                                              Utilities::SideType::Up, false);
    };
    // The support view takes precedence over onlyFirstTierCells. Both views draw once and return,
    // and the highlight stays until ResetMask clears it.
    if (showCellSupport) {
        if (auto* amplifier = object->GetComponent<IAmplifier>())
            _levelGridLightningController->Amplifier(amplifier->GetCellsForAmplifier(*centre));
        showTier(1);
        co_return;
    }
    if (onlyFirstTierCells) {
        showTier(1);
        co_return;
    }
    Engine::Ref<Unit> unit = _unitTable->Get(object);
    // The higher tiers depend on the unit's type, so an object that is not in the unit table shows
    // just the first one.
    if (!unit) {
        showTier(1);
        co_return;
    }
    std::array<int, 3> tiers{1, _unitImprovementSettings->GetMiddleTier(unit->GetType()),
                             _unitImprovementSettings->GetHighTier(unit->GetType())};
    // The combat pattern is a plain pointer to a component of this object, so the object has to be
    // checked before each further use of the pattern.
    Engine::Ref<Engine::SceneObject> unitObject(object);
    while (_levelCellLightning && unitObject && centreRef && firstRef) {
        for (int tier : tiers) {
            showTier(tier);
            co_await Engine::Delay(LightningSeconds, token);
            // Each tier is removed before the next is drawn, so they appear one after another, 0.3
            // seconds each and 0.9 seconds for a full cycle.
            _levelGridLightningController->Clear();
            // The loop condition is tested once per cycle, yet the unit or a cell may go during
            // any of the three waits, and showTier dereferences them.
            if (!unitObject || !centreRef || !firstRef) co_return;
        }
    }
}

// Blockers and text

void InteractiveTutorialSystem::BlockWholeScreenExceptMaskWindow() {
    Engine::RectTransform* window = _invertMaskWindow.TryGet();
    if (!window || !_blockLeft || !_blockRight || !_blockUp || !_blockDown) return;
    glm::vec2 size = window->GetSizeDelta();
    glm::vec2 position = window->GetAnchoredPosition();
    // The window's position is an offset from the middle of the screen. With a width of 200 and an
    // offset of 50, the left strip is the half size minus 50 and the right one the half size minus
    // 150; together with the window they make up twice the half size.
    _blockLeft->SetSizeDelta({SCREEN_HALF_SIZE - size.x / 2 + position.x, SCREEN_SIZE});
    _blockRight->SetSizeDelta({SCREEN_HALF_SIZE - size.x / 2 - position.x, SCREEN_SIZE});
    _blockUp->SetSizeDelta({SCREEN_SIZE, SCREEN_HALF_SIZE - size.y / 2 - position.y});
    _blockDown->SetSizeDelta({SCREEN_SIZE, SCREEN_HALF_SIZE - size.y / 2 + position.y});
    // The strips are measured but stay hidden: the rest of the screen stays touchable.
    if (Engine::SceneObject* holder = _blockingWindows.TryGet()) holder->SetActive(false);
}

void InteractiveTutorialSystem::DisableAllBlockWindows() {
    // The strips are shrunk as well as hidden, so showing their holder again does not bring back
    // the old sizes.
    for (Engine::RectTransform* strip :
         {_blockLeft.TryGet(), _blockRight.TryGet(), _blockUp.TryGet(), _blockDown.TryGet()}) {
        if (strip) strip->SetSizeDelta({0, 0});
    }
    if (Engine::SceneObject* holder = _blockingWindows.TryGet()) holder->SetActive(false);
}

void InteractiveTutorialSystem::CheckForTextShowing(const InteractiveTutorialSequenceStep* step) {
    InteractiveTutorialTextElement* text = _tutorialTextObject.TryGet();
    // A null step is allowed and clears the text, just like a step that has none. Clearing
    // _textShown also stops FollowTargets from placing the panel.
    if (!step || step->text.empty()) {
        _textShown = false;
        if (text) text->Disable();
        return;
    }
    _textPosition = step->textPositionType;
    _textShown = true;
    if (text) text->SetText(step->text, true);
    PlaceTextPanel();
}

// Picks the first anchor where the panel hides neither the mask window nor the hand, and moves the
// panel below it. It runs again on every FollowTargets pass, so the panel can change its place
// when the target moves.
void InteractiveTutorialSystem::PlaceTextPanel() {
    Engine::RectTransform* panel = _tutorPanel.TryGet();
    if (!panel) return;
    auto anchorOf = [this](TutorTextPositionType position) -> Engine::RectTransform* {
        switch (position) {
            case TutorTextPositionType::Up: return _textPositionUp.TryGet();
            case TutorTextPositionType::Middle: return _textPositionCenter.TryGet();
            case TutorTextPositionType::Bottom: return _textPositionBottom.TryGet();
        }
        return nullptr;
    };
    Engine::Rect window;
    bool hasWindow = TryGetMaskWindow(window);
    glm::vec2 hand{0};
    bool hasHand = TryGetHandPoint(hand);
    // The designer's anchor, unless the panel would cover what the step points at there.
    std::array<TutorTextPositionType, 4> order{_textPosition, TutorTextPositionType::Up, TutorTextPositionType::Bottom,
                                               TutorTextPositionType::Middle};
    float scale = GetCanvasScale();
    Engine::RectTransform* chosen = nullptr;
    // If the step asks for Bottom, the order is Bottom, Up, Bottom, Middle; the repeated entry
    // gives the same answer again and does no harm.
    for (TutorTextPositionType position : order) {
        Engine::RectTransform* anchor = anchorOf(position);
        if (!anchor) continue;
        // The first anchor that exists is remembered, so the panel still has a place when it would
        // cover something at all of them.
        if (!chosen) chosen = anchor;
        glm::vec2 centre(anchor->GetTransform().GetPosition());
        // The panel's size is in canvas units and is scaled to pixels to match the window and the
        // hand point.
        glm::vec2 size = panel->GetSizeDelta() * scale;
        Engine::Rect placed = Engine::Rect::FromMinMax(centre - size * 0.5f, centre + size * 0.5f);
        bool covers = (hasWindow && Overlaps(placed, window)) || (hasHand && placed.Contains(hand));
        if (!covers) {
            chosen = anchor;
            break;
        }
    }
    if (!chosen) return;
    // The parent is changed only when the anchor differs, which avoids rebuilding the hierarchy on
    // each pass. The zero offset then puts the panel right at its new anchor.
    if (panel->GetObject().GetParent() != &chosen->GetObject()) {
        panel->GetObject().SetParent(&chosen->GetObject(), false);
        panel->SetAnchoredPosition({0, 0});
    }
}

}  // namespace Gameplay::Tutorial

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Ray.h"
#include "engine/render/DrawLists2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

// Where rays into an overlay canvas start: far in front of anything drawn on it. Their direction has no x or y, so
// the depth costs no precision on the screen.
constexpr float OverlayRayDepth = 10000;
constexpr float MinScaleFactor = 0.01f;
// Clip rectangles are kept within this many pixels of the origin before they become integers.
constexpr float ClipLimit = 1e6f;
constexpr uint64_t EndOfChildren = 0x5bd1e9955bd1e995ull;

uint64_t Mix(uint64_t hash, uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    value ^= value >> 31;
    return (hash ^ value) * 0x100000001b3ull + (hash >> 7);
}

glm::ivec4 ToClip(glm::vec2 min, glm::vec2 max) {
    glm::vec2 low = glm::floor(glm::clamp(min, glm::vec2(-ClipLimit), glm::vec2(ClipLimit)));
    glm::vec2 high = glm::ceil(glm::clamp(max, glm::vec2(-ClipLimit), glm::vec2(ClipLimit)));
    auto x = static_cast<int>(low.x);
    auto y = static_cast<int>(low.y);
    return {x, y, static_cast<int>(high.x) - x, static_cast<int>(high.y) - y};
}

}  // namespace

void Canvas::DescribeFields(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::_renderMode);
    fields.Add("sortingOrder", &Canvas::_sortingOrder);
    fields.Add("scaleFactor", &Canvas::_scaleFactor);
}

Canvas::~Canvas() {
    if (_canvases) _canvases->Remove(*this);
}

Canvas* Canvas::FindFor(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* current = &object; current; current = current->GetParent()) {
        for (auto& component : current->GetAllComponents()) {
            auto* canvas = dynamic_cast<Canvas*>(component.get());
            if (canvas && canvas->_canvases) found = canvas;
        }
    }
    return found;
}

// --- Settings --------------------------------------------------------------------------------------------------

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    _layoutDirty = true;
    _fillDirty = true;
    if (_canvases) _canvases->MarkOrderChanged();
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    // The renderer reads the order each frame: no refill needed.
    _drawList.sortingOrder = order;
    if (_canvases) _canvases->MarkOrderChanged();
}

float Canvas::GetScaleFactor() const {
    if (!IsOverlay()) return 1;
    float factor = _scaleFactor;
    auto* scaler = GetObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->IsActiveAndEnabled() && _canvases)
        factor = scaler->GetScaleFactor(_canvases->GetScreenSize());
    return std::max(factor, MinScaleFactor);
}

float Canvas::GetPixelsPerUnit() const {
    if (IsOverlay()) return GetScaleFactor();
    Camera* camera = Camera::GetMain();
    if (!camera) return 0;
    // An orthographic view: the same at every distance.
    return camera->GetPixelRect().size.y / (2 * camera->GetHalfExtents().y);
}

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    _layoutDirty = true;
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Of(GetObject());
}

// --- Updates ---------------------------------------------------------------------------------------------------

void Canvas::Update() {
    try {
        if (IsOverlay() && _canvases &&
            (_canvases->GetScreenSize() != _drivenScreen || GetScaleFactor() != _drivenScale))
            _layoutDirty = true;
        Signature signature = ComputeSignature();
        if (signature.structure != _signature.structure) _layoutDirty = true;
        if (_layoutDirty) RunLayout();
        if (_fillDirty || signature.motion != _signature.motion) {
            Fill();
            signature = ComputeSignature();
        }
        _signature = signature;
    } catch (const std::exception& error) {
        // Logged once: the canvas tries again when something changes.
        _layoutDirty = false;
        _fillDirty = false;
        _signature = ComputeSignature();
        Log::Error("The canvas on '{}' failed to update: {}", GetObject().GetName(), error.what());
    }
}

void Canvas::EnsureLayout() {
    if (_layoutDirty && !_inLayout) RunLayout();
}

void Canvas::MarkLayoutDirty() {
    // The layout pass sets what it computes; that marks nothing.
    if (!_inLayout) _layoutDirty = true;
}

Canvas::Signature Canvas::ComputeSignature() const {
    Signature signature;
    AddToSignature(GetObject(), signature);
    return signature;
}

void Canvas::AddToSignature(const SceneObject& object, Signature& signature) {
    signature.structure = Mix(signature.structure, reinterpret_cast<uintptr_t>(&object));
    signature.motion = Mix(signature.motion, object.GetTransform().GetVersion());
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) AddToSignature(*child, signature);
    }
    signature.structure = Mix(signature.structure, EndOfChildren);
}

void Canvas::DriveScreenRect() {
    glm::vec2 screen = _canvases ? _canvases->GetScreenSize() : glm::vec2(_drivenScreen);
    float scale = GetScaleFactor();
    RectTransform& rect = GetRectTransform();
    rect._pivot = {0.5f, 0.5f};
    rect._sizeDelta = screen / scale;
    // World space below an overlay canvas is screen pixels: the canvas's centre sits at the screen's.
    Transform& transform = GetTransform();
    glm::vec3 position(screen * 0.5f, 0);
    glm::vec3 scaling(scale);
    if (transform.GetLocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.GetLocalRotation() != glm::quat(1, 0, 0, 0)) transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (transform.GetLocalScale() != scaling) transform.SetLocalScale(scaling);
    _drivenScreen = screen;
    _drivenScale = scale;
}

void Canvas::RunLayout() {
    _inLayout = true;
    struct Leave {
        Canvas& canvas;
        ~Leave() { canvas._inLayout = false; }
    } leave{*this};
    if (IsOverlay()) DriveScreenRect();
    LayoutRebuilder::LayOut(GetRectTransform());
    _layoutDirty = false;
    _fillDirty = true;
    ++_stats.layouts;
}

// --- Filling ---------------------------------------------------------------------------------------------------

void Canvas::Fill() {
    EnsureLayout();
    _drawList.Clear();
    _drawList.space = IsOverlay() ? CanvasSpace::Screen : CanvasSpace::World;
    _drawList.sortingOrder = _sortingOrder;
    FillObject(GetObject(), DrawState{});
    MergeCommands();
    _fillDirty = false;
    ++_stats.fills;
}

void Canvas::FillObject(SceneObject& object, DrawState state) {
    const RectTransform* rect = nullptr;
    const Selectable* selectable = nullptr;
    bool masked = false;
    for (auto& component : object.GetAllComponents()) {
        Component* part = component.get();
        if (!part->IsActiveAndEnabled()) continue;
        if (auto* ownRect = dynamic_cast<const RectTransform*>(part)) {
            rect = ownRect;
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(part)) {
            state.alpha *= group->GetAlpha();
            if (!group->IsInteractable()) state.groupsInteractable = false;
        } else if (auto* control = dynamic_cast<const Selectable*>(part)) {
            selectable = control;
        } else if (dynamic_cast<const RectMask2D*>(part)) {
            masked = true;
        }
    }
    if (selectable && !(selectable->IsInteractable() && state.groupsInteractable)) state.grey = true;
    if (masked && rect && IsOverlay()) {
        std::array<glm::vec3, 4> corners;
        rect->GetWorldCorners(corners);
        glm::vec2 min(corners[0]);
        glm::vec2 max(corners[0]);
        for (const glm::vec3& corner : corners) {
            min = glm::min(min, glm::vec2(corner));
            max = glm::max(max, glm::vec2(corner));
        }
        if (state.clipped) {
            min = glm::max(min, state.clipMin);
            max = glm::min(max, state.clipMax);
        }
        // Nothing below shows; an empty clip cannot be written, since a width of 0 clips nothing.
        if (!(max.x > min.x && max.y > min.y)) return;
        state.clipped = true;
        state.clipMin = min;
        state.clipMax = max;
    }
    if (!(state.alpha > 0)) return;
    if (rect) {
        for (auto& component : object.GetAllComponents()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            PopulateGraphic(*graphic, *rect, state);
            glm::vec2 offset = graphic->GetContentOffset();
            if (offset != glm::vec2(0))
                state.offset += glm::vec3(rect->GetTransform().GetLocalToWorld() * glm::vec4(offset, 0, 0));
        }
    }
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) FillObject(*child, state);
    }
}

void Canvas::PopulateGraphic(Graphic& graphic, const RectTransform& rect, const DrawState& state) {
    size_t firstVertex = _drawList.vertices.size();
    size_t firstIndex = _drawList.indices.size();
    size_t firstCommand = _drawList.commands.size();
    try {
        graphic.Populate(_drawList, rect._rect);
    } catch (const std::exception& error) {
        _drawList.vertices.resize(firstVertex);
        _drawList.indices.resize(firstIndex);
        _drawList.commands.resize(firstCommand);
        Log::Error("{} on '{}' failed to draw: {}", graphic.GetTypeName(), graphic.GetObject().GetName(), error.what());
        return;
    }
    const glm::mat4& toWorld = rect.GetTransform().GetLocalToWorld();
    for (size_t i = firstVertex; i < _drawList.vertices.size(); ++i) {
        Vertex2D& vertex = _drawList.vertices[i];
        vertex.position = glm::vec3(toWorld * glm::vec4(vertex.position, 1)) + state.offset;
        if (state.alpha < 1) vertex.colour = FadeColour(vertex.colour, state.alpha);
        if (state.grey) vertex.colour = GreyColour(vertex.colour);
    }
    glm::ivec4 clip = state.clipped ? ToClip(state.clipMin, state.clipMax) : glm::ivec4(0);
    for (size_t i = firstCommand; i < _drawList.commands.size(); ++i) _drawList.commands[i].clip = clip;
}

void Canvas::MergeCommands() {
    auto& commands = _drawList.commands;
    size_t kept = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].indexCount == 0) continue;
        if (kept > 0) {
            DrawCommand2D& last = commands[kept - 1];
            if (last.page == commands[i].page && last.clip == commands[i].clip &&
                last.firstIndex + last.indexCount == commands[i].firstIndex) {
                last.indexCount += commands[i].indexCount;
                continue;
            }
        }
        commands[kept++] = commands[i];
    }
    commands.resize(kept);
}

// --- Ray casts -------------------------------------------------------------------------------------------------

bool Canvas::TryGetScreenRay(glm::vec2 screenPoint, Ray& ray) const {
    if (IsOverlay()) {
        ray = Ray(glm::vec3(screenPoint, -OverlayRayDepth), {0, 0, 1});
        return true;
    }
    Camera* camera = Camera::GetMain();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(screenPoint);
    return true;
}

void Canvas::Raycast(const Ray& ray, glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    EnsureLayout();
    size_t first = results.size();
    RaycastObject(GetObject(), RayState{}, ray, screenPoint, results);
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

void Canvas::RaycastObject(SceneObject& object, RayState state, const Ray& ray, glm::vec2 screenPoint,
                           std::vector<RaycastResult>& results) {
    const RectTransform* rect = nullptr;
    bool masked = false;
    for (auto& component : object.GetAllComponents()) {
        Component* part = component.get();
        if (!part->IsActiveAndEnabled()) continue;
        if (auto* ownRect = dynamic_cast<const RectTransform*>(part)) {
            rect = ownRect;
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(part)) {
            if (!group->IsBlockingRaycasts()) state.blocks = false;
        } else if (dynamic_cast<const RectMask2D*>(part)) {
            masked = true;
        }
    }
    // Nothing below can be hit.
    if (!state.blocks) return;
    glm::vec2 local;
    float distance = 0;
    if (masked && rect && !(rect->TryRayToLocal(ray, local, distance) && rect->_rect.Contains(local))) return;
    if (rect) {
        for (auto& component : object.GetAllComponents()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget()) continue;
            if (!rect->TryRayToLocal(ray, local, distance) || !rect->_rect.Contains(local)) continue;
            if (!graphic->IsRaycastLocationValid(local)) continue;
            results.push_back({graphic, &object, this, ray.GetPoint(distance), screenPoint, distance});
        }
    }
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) RaycastObject(*child, state, ray, screenPoint, results);
    }
}

// --- Hooks -----------------------------------------------------------------------------------------------------

bool Canvas::IsNested() const {
    SceneObject* parent = GetObject().GetParent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnActivated() {
    if (IsNested()) {
        Log::Warning("The canvas on '{}' lies inside another canvas and draws with it", GetObject().GetName());
        return;
    }
    Canvases::Get().Add(*this);
    DrawLists2D::Get().Add(&_drawList);
    // Presses reach the interface from the next frame on.
    (void)EventSystem::Get();
    RectTransform::Of(GetObject());
    // The first layout covers the screen, so that a canvas made in code can still become a world-space one first.
    _layoutDirty = true;
    _fillDirty = true;
}

void Canvas::OnDeactivated() {
    if (!_canvases) return;
    _canvases->Remove(*this);
    DrawLists2D::Get().Remove(&_drawList);
}

}  // namespace Engine

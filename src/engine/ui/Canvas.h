#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/EnumNames.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastResult.h"

// The root of an interface: the elements below its object draw into its one `DrawList2D`, which it hands to the
// renderer (`DrawLists2D`) while it is active. An overlay canvas is the screen: its rectangle is the screen in
// pixels divided by its scale factor (a `CanvasScaler` on its object sets that), and it drives its own Transform so
// that world space below it is screen pixels; it must be a root object. A world-space canvas is placed by its
// Transform, its size is its rectangle's size delta, and its list holds world positions.
//
// Nothing is redone for a canvas that did not change. Each frame (`Canvases`) it compares a signature of its active
// objects (which, in what order, under whom) and of their Transforms' versions with the last one: a new structure,
// a changed rectangle or layout setting, a new screen or scale runs the layout pass; anything moved, or a graphic,
// canvas group or mask that changed, refills the draw list (in hierarchy order, children after their parent). The
// list's `version` grows with each fill, so the renderer uploads it again only then.
//
// Draw clipping (`RectMask2D`) works in screen pixels and so on overlay canvases only; masks clip ray casts on every
// canvas. A canvas inside another adds nothing of its own: its elements belong to the outer one.
namespace Engine {

class Canvases;
class Graphic;
class RectTransform;
class SceneObject;
struct Ray;
template <class T>
class Fields;

enum class CanvasRenderMode { Overlay, World };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<CanvasRenderMode, std::string_view> members[] = {{CanvasRenderMode::Overlay, "Overlay"},
                                                                                {CanvasRenderMode::World, "World"}};
};

// What a canvas redid, for profiling and for tests of the "nothing changed, nothing redone" promise.
struct CanvasStats {
    uint64_t layouts = 0;
    uint64_t fills = 0;
};

class Canvas final : public Component {
public:
    static void DescribeFields(Fields<Canvas>& fields);
    static constexpr int ExecutionOrder = -200;

    Canvas() = default;
    ~Canvas() override;

    // The outermost active canvas at or above `object`; null when there is none.
    [[nodiscard]] static Canvas* FindFor(const SceneObject& object);

    // Settings
    [[nodiscard]] CanvasRenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    // Higher draws later, over lower; overlay canvases always draw over world-space ones.
    [[nodiscard]] int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // Screen pixels per canvas unit of an overlay canvas: the scaler's when there is one, else this.
    [[nodiscard]] float GetScaleFactor() const;
    void SetScaleFactor(float factor);

    // Screen pixels per canvas unit, for drawing text and sprites sharp: the scale factor on an overlay canvas; on a
    // world-space one how many the main camera shows a unit across (0 without a main camera).
    [[nodiscard]] float GetPixelsPerUnit() const;

    [[nodiscard]] RectTransform& GetRectTransform() const;
    [[nodiscard]] const DrawList2D& GetDrawList() const { return _drawList; }
    [[nodiscard]] const CanvasStats& GetStats() const { return _stats; }

    // Brings everything up to date now, as the frame's update would.
    void Update();
    // Runs the layout pass when something changed it (as `RectTransform::GetRect` does before it reads).
    void EnsureLayout();
    void MarkLayoutDirty();
    void MarkFillDirty() { _fillDirty = true; }

    // Ray casts
    // The ray through a screen point into this canvas: straight into the screen for an overlay canvas, from the
    // main camera for a world-space one (false when there is none).
    [[nodiscard]] bool TryGetScreenRay(glm::vec2 screenPoint, Ray& ray) const;
    // Appends the graphics that the ray hits, the last drawn first: raycast targets only, not under a canvas group
    // that blocks no rays, and inside every mask above them.
    void Raycast(const Ray& ray, glm::vec2 screenPoint, std::vector<RaycastResult>& results);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Canvases;

    // What is inherited down the hierarchy while filling.
    struct DrawState {
        float alpha = 1;
        bool groupsInteractable = true;
        bool grey = false;
        glm::vec3 offset{0};  // in world space
        bool clipped = false;
        glm::vec2 clipMin{0};  // screen pixels
        glm::vec2 clipMax{0};
    };
    // What is inherited down the hierarchy while casting a ray.
    struct RayState {
        bool blocks = true;
    };
    struct Signature {
        uint64_t structure = 0;
        uint64_t motion = 0;
    };

    [[nodiscard]] bool IsOverlay() const { return _renderMode == CanvasRenderMode::Overlay; }
    [[nodiscard]] Signature ComputeSignature() const;
    static void AddToSignature(const SceneObject& object, Signature& signature);
    // An overlay canvas covers the screen: sets its rectangle and Transform from the screen and the scale.
    void DriveScreenRect();
    void RunLayout();
    void Fill();
    void FillObject(SceneObject& object, DrawState state);
    void PopulateGraphic(Graphic& graphic, const RectTransform& rect, const DrawState& state);
    void MergeCommands();
    void RaycastObject(SceneObject& object, RayState state, const Ray& ray, glm::vec2 screenPoint,
                       std::vector<RaycastResult>& results);
    [[nodiscard]] bool IsNested() const;

    CanvasRenderMode _renderMode = CanvasRenderMode::Overlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    DrawList2D _drawList;
    CanvasStats _stats;
    Signature _signature;
    glm::vec2 _drivenScreen{0};
    float _drivenScale = 0;
    Canvases* _canvases = nullptr;  // while this is registered there
    bool _layoutDirty = true;
    bool _fillDirty = true;
    bool _inLayout = false;
};

}  // namespace Engine

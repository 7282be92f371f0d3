#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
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
// Nothing is redone for a canvas that did not change, and a change redoes only its own branch. Each child of the
// canvas's object heads a branch with its own stretch of the draw list. Each frame (`Canvases`) the canvas compares
// the change numbers of its object and of each branch (`SceneObject::GetStructureVersion`, `GetSubtreeVersion`)
// with those it last saw: a new or changed structure, a changed rectangle or layout setting runs the layout pass of
// that branch (a new screen or scale, or a layout group on the canvas's own object, that of the whole canvas);
// anything moved, or a graphic, canvas group or mask that changed, refills that branch's stretch (in hierarchy
// order, children after their parent). A branch whose structure stayed the same is first patched: its graphics are
// walked again and only those whose drawing, place or inherited look changed are written over their old vertices
// (a moving progress bar rewrites its fill alone); a graphic that now draws a different number of vertices, indices
// or commands refills the branch. The list's `version` grows with each fill, so the renderer uploads it again only
// then.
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
    // Of those, the branches laid out and filled again: all of them for a whole pass.
    uint64_t branchLayouts = 0;
    uint64_t branchFills = 0;
    // Of those, the branches patched in place, and the vertices that fills and patches wrote.
    uint64_t branchPatches = 0;
    uint64_t vertexWrites = 0;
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
    // The whole canvas, or only the branch that holds `changed`, is laid out or filled again.
    void MarkLayoutDirty();
    void MarkLayoutDirty(const SceneObject& changed);
    void MarkFillDirty() { _fillDirty = true; }
    void MarkFillDirty(const SceneObject& changed);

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
        bool operator==(const DrawState&) const = default;
    };
    // What is inherited down the hierarchy while casting a ray.
    struct RayState {
        bool blocks = true;
    };
    // A child of the canvas's object and what it drew: its stretch of the draw list and its commands, whose first
    // indices count from the stretch's first index. The canvas's own graphics come first, in a branch of their own
    // (`head` null).
    // One graphic that a branch drew, where its geometry and commands lie in the branch's stretch, and what it was
    // drawn from: the graphic's mesh, its transform and what it inherited.
    struct Slot {
        const Graphic* graphic = nullptr;  // compared only, never followed
        uint64_t meshGeneration = 0;
        uint64_t transformVersion = 0;
        DrawState state;
        size_t vertex = 0;
        size_t vertexCount = 0;
        size_t index = 0;
        size_t indexCount = 0;
        size_t command = 0;
        size_t commandCount = 0;
    };
    struct Branch {
        SceneObject* head = nullptr;
        uint64_t structureVersion = 0;
        uint64_t subtreeVersion = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        std::vector<DrawCommand2D> commands;
        std::vector<Slot> slots;  // in drawing order; valid while the structure version is the one filled
        // Where a refill put the branch's new geometry in `_refills`, while the list is brought up to date.
        size_t refillVertex = 0;
        size_t refillIndex = 0;
        size_t refillVertexCount = 0;
        size_t refillIndexCount = 0;
        bool refilled = false;
        bool layoutDirty = true;
        bool fillDirty = true;
    };

    [[nodiscard]] bool IsOverlay() const { return _renderMode == CanvasRenderMode::Overlay; }
    [[nodiscard]] static uint64_t NextMeshEpoch();
    // An overlay canvas covers the screen: sets its rectangle and Transform from the screen and the scale.
    void DriveScreenRect();
    // Brings the branches and their flags up to date with the change numbers; cheap when nothing changed.
    void ScanChanges();
    // Matches the branches to the object's active children; false when they were already the same, in order.
    bool SyncBranches();
    // The branch headed by the child of the canvas's object above `changed`; null for the object itself or outside.
    [[nodiscard]] Branch* FindBranch(const SceneObject& changed);
    [[nodiscard]] bool HasOwnLayoutController() const;
    void RunLayout();
    void RunBranchLayouts();
    void Fill();
    // What the canvas's own object passes down to its branches; false when nothing below it shows.
    bool EnterObject(SceneObject& object, DrawState& state, const RectTransform*& rect) const;
    void FillObject(DrawList2D& list, SceneObject& object, DrawState state);
    // Draws the object's own graphics into `list` (none: only their offsets for what lies below).
    void FillOwnGraphics(DrawList2D* list, SceneObject& object, const RectTransform& rect, DrawState& state);
    void PopulateGraphic(DrawList2D& list, Graphic& graphic, const RectTransform& rect, const DrawState& state);
    // Brings the graphic's own mesh up to date; false, after an error line, when it failed to draw.
    bool EnsureMesh(Graphic& graphic, const RectTransform& rect);
    // Writes the mesh moved into place at `vertex` and `index` of `list`, and its commands from `command` on, their
    // first indices counted from `commandIndex`.
    void WriteMesh(const Graphic& graphic, const RectTransform& rect, const DrawState& state, DrawList2D& list,
                   size_t vertex, size_t index, std::vector<DrawCommand2D>& commands, size_t command,
                   size_t commandIndex);
    // Rewrites in place what changed in an already drawn branch of the same structure (`wrote` tells whether
    // anything did); false when its graphics no longer fit their old stretches, and the branch must be filled anew.
    bool TryPatchBranch(Branch& branch, const DrawState& state, bool& wrote);
    bool PatchObject(Branch& branch, SceneObject& object, DrawState state, size_t& slot, bool& wrote);
    // Writes the refilled branches into the list: in place when every one kept its size, else by a new list.
    void ApplyRefills(bool reordered);
    void CopyBranch(const DrawList2D& from, size_t fromVertex, size_t fromIndex, size_t vertexCount, size_t indexCount,
                    DrawList2D& to, size_t toVertex, size_t toIndex);
    void GatherCommands();
    void RaycastObject(SceneObject& object, RayState state, const Ray& ray, glm::vec2 screenPoint,
                       std::vector<RaycastResult>& results);
    [[nodiscard]] bool IsNested() const;

    CanvasRenderMode _renderMode = CanvasRenderMode::Overlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    DrawList2D _drawList;
    CanvasStats _stats;
    std::vector<Branch> _branches;
    std::unordered_map<const SceneObject*, size_t> _branchOf;
    DrawList2D _refills;   // the geometry of the branches refilled this update
    DrawList2D _composed;  // the next list, when branches changed size or order
    // While a branch is filled: its slots, and where its stretch starts in `_refills`.
    std::vector<Slot>* _recording = nullptr;
    size_t _recordingVertex = 0;
    size_t _recordingIndex = 0;
    size_t _recordingCommand = 0;
    std::vector<SceneObject*> _heads;
    uint64_t _seenStructure = 0;
    uint64_t _seenSubtree = 0;
    // What the graphics drew is theirs to reuse while it stays this canvas's and this scale's.
    uint64_t _meshEpoch = 0;
    float _meshPixelsPerUnit = 0;
    bool _needsSync = true;
    bool _branchesReordered = false;
    bool _branchesDirty = false;
    glm::vec2 _drivenScreen{0};
    float _drivenScale = 0;
    Canvases* _canvases = nullptr;  // while this is registered there
    bool _layoutDirty = true;
    bool _fillDirty = true;
    bool _inLayout = false;
};

}  // namespace Engine

/*
 * Turns the component tree below a canvas into one flat draw list, and answers ray casts against
 * the same tree. `Update` is the frame's path: compare change numbers (`ScanChanges`), run the
 * layout that is due, then `Fill`, which patches or refills the dirty branches, splices them into
 * the list and rebuilds its commands. The dirty flags, the seen version numbers and the
 * `_branches` table are shared by these steps, so their order matters: layout must settle before
 * geometry is written, and a branch's place in the list must be known before its commands are
 * gathered. Filling and ray casting walk the tree alike, parent before children, with the
 * inherited state passed down by value so that siblings do not affect each other.
 */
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
#include "engine/ui/ILayoutController.h"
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
// A floor for the scale, because `DriveScreenRect` divides the screen by it: a factor of 0 becomes
// 0.01 instead of giving an infinite rectangle.
constexpr float MinScaleFactor = 0.01f;
// Clip rectangles are kept within this many pixels of the origin before they become integers.
constexpr float ClipLimit = 1e6f;

// Returns x, y, width and height. Rounds outwards, so that a pixel the rectangle only partly
// covers still shows: 10.3 to 20.2 becomes x 10 and width 11. The clamp comes before the casts
// because converting a float that does not fit an int is undefined.
glm::ivec4 ToClip(glm::vec2 min, glm::vec2 max) {
    glm::vec2 low = glm::floor(glm::clamp(min, glm::vec2(-ClipLimit), glm::vec2(ClipLimit)));
    glm::vec2 high = glm::ceil(glm::clamp(max, glm::vec2(-ClipLimit), glm::vec2(ClipLimit)));
    auto x = static_cast<int>(low.x);
    auto y = static_cast<int>(low.y);
    return {x, y, static_cast<int>(high.x) - x, static_cast<int>(high.y) - y};
}

}  // namespace

// These bind the members themselves, not the setters, so the dirty marks that the setters leave do
// not come with a value written this way.
void Canvas::DescribeFields(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::_renderMode);
    fields.Add("sortingOrder", &Canvas::_sortingOrder);
    fields.Add("scaleFactor", &Canvas::_scaleFactor);
}

// One counter serves every canvas, so two canvases never hold the same epoch from here, and a mesh
// that a graphic drew under one canvas is not taken as current under another.
uint64_t Canvas::NextMeshEpoch() {
    static uint64_t epoch = 0;
    return ++epoch;
}

namespace {

// Mesh generations are unique across graphics, so that a graphic made where a destroyed one stood never passes for
// it in a branch's slots.
uint64_t NextMeshGeneration() {
    static uint64_t generation = 0;
    return ++generation;
}

}  // namespace

Canvas::~Canvas() {
    if (_canvases) _canvases->Remove(*this);
}

// Climbs to the top of the hierarchy and lets each later find replace the earlier one, which
// leaves the outermost. A canvas that is not registered, such as a nested one, is passed over.
Canvas* Canvas::FindFor(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* current = &object; current; current = current->GetParent()) {
        for (auto& component : current->GetAllComponents()) {
            auto* canvas = ComponentCast<Canvas>(component.get());
            if (canvas && canvas->_canvases) found = canvas;
        }
    }
    return found;
}

// --- Settings --------------------------------------------------------------------------------------------------

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    // The list's space is written by `Fill` and the screen rectangle by the layout pass, so a new
    // mode needs both to run again.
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

// A world-space canvas has a scale of 1 whatever its fields say. The scaler is asked only while
// the canvas is registered, since the screen size it needs comes from there.
float Canvas::GetScaleFactor() const {
    if (!IsOverlay()) return 1;
    float factor = _scaleFactor;
    auto* scaler = GetObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->IsActiveAndEnabled() && _canvases)
        factor = scaler->GetScaleFactor(_canvases->GetScreenSize());
    return std::max(factor, MinScaleFactor);
}

float Canvas::GetPixelsPerUnit() const {
    // Otherwise the height of the view in pixels over its height in world units: 1080 pixels and a
    // half extent of 5.4 give 1080 / 10.8 = 100 pixels per unit.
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
        // The screen and the scale are compared with the values last driven, because a change of
        // either need not touch an object below the canvas and so may not show in the version
        // numbers.
        if (IsOverlay() && _canvases &&
            (_canvases->GetScreenSize() != _drivenScreen || GetScaleFactor() != _drivenScale))
            _layoutDirty = true;
        // What graphics drew for another scale is drawn anew: text and pictures are made sharp for their scale.
        float pixelsPerUnit = GetPixelsPerUnit();
        if (pixelsPerUnit != _meshPixelsPerUnit) {
            _meshPixelsPerUnit = pixelsPerUnit;
            // A new epoch makes `EnsureMesh` reject the mesh of each graphic it meets, and the
            // full fill makes sure that it meets them.
            _meshEpoch = NextMeshEpoch();
            _fillDirty = true;
        }
        const SceneObject& object = GetObject();
        // The usual way out for an idle canvas. The flags must be tested beside the versions:
        // `EnsureLayout` can run between frames and take over the new versions, and then only
        // `_branchesDirty` or `_fillDirty` still tells that a fill is owed.
        if (!_layoutDirty && !_fillDirty && !_branchesDirty && !_needsSync &&
            object.GetStructureVersion() == _seenStructure && object.GetSubtreeVersion() == _seenSubtree)
            return;
        ScanChanges();
        if (_layoutDirty) {
            RunLayout();
        } else {
            RunBranchLayouts();
        }
        Fill();
        // Read again after the work, since the layout pass itself moves things; with the numbers
        // from before it, the canvas would take its own changes for new ones in the next frame.
        _seenStructure = object.GetStructureVersion();
        _seenSubtree = object.GetSubtreeVersion();
    } catch (const std::exception& error) {
        // Logged once: the canvas tries again when something changes.
        _recording = nullptr;
        // The flags are dropped and the current versions accepted although the work was not
        // finished. Left set, they would run the same failing update, and log it, on every frame.
        _layoutDirty = false;
        _fillDirty = false;
        _branchesDirty = false;
        for (Branch& branch : _branches) {
            // `refilled` must go too: it points into `_refills`, which the next `Fill` empties,
            // and a later `ApplyRefills` would copy from offsets that no longer mean anything.
            branch.layoutDirty = branch.fillDirty = branch.refilled = false;
            // What the slots say may be half written: the next change fills the branch anew.
            branch.slots.clear();
            if (branch.head) {
                branch.structureVersion = branch.head->GetStructureVersion();
                branch.subtreeVersion = branch.head->GetSubtreeVersion();
            }
        }
        _seenStructure = GetObject().GetStructureVersion();
        _seenSubtree = GetObject().GetSubtreeVersion();
        Log::Error("The canvas on '{}' failed to update: {}", GetObject().GetName(), error.what());
    }
}

void Canvas::EnsureLayout() {
    // The layout pass may read rectangles, and reading one leads back here; without this check it
    // would start a second pass inside the first.
    if (_inLayout) return;
    ScanChanges();
    if (_layoutDirty) {
        RunLayout();
    } else {
        RunBranchLayouts();
    }
}

void Canvas::MarkLayoutDirty() {
    // The layout pass sets what it computes; that marks nothing.
    if (!_inLayout) _layoutDirty = true;
}

void Canvas::MarkLayoutDirty(const SceneObject& changed) {
    // Marks made during the pass are ignored here, but not in `MarkFillDirty`: a graphic that
    // changes because of its new size still has to be drawn again.
    if (_inLayout) return;
    if (&changed == &GetObject()) {
        _layoutDirty = true;
    } else if (Branch* branch = FindBranch(changed)) {
        branch->layoutDirty = true;
        _branchesDirty = true;
    }
    // A branch that is not listed yet is laid out whole when it is.
}

void Canvas::MarkFillDirty(const SceneObject& changed) {
    if (&changed == &GetObject()) {
        _fillDirty = true;
    } else if (Branch* branch = FindBranch(changed)) {
        branch->fillDirty = true;
        _branchesDirty = true;
    }
}

// Climbs until the parent is the canvas's object, then looks the head up. The canvas's own object,
// an object outside it and a child not yet listed give null. The pointer goes into `_branches`, so
// it holds only until `SyncBranches` builds a new table.
Canvas::Branch* Canvas::FindBranch(const SceneObject& changed) {
    const SceneObject& root = GetObject();
    const SceneObject* head = &changed;
    while (head->GetParent() && head->GetParent() != &root) head = head->GetParent();
    if (head->GetParent() != &root) return nullptr;
    auto found = _branchOf.find(head);
    return found == _branchOf.end() ? nullptr : &_branches[found->second];
}

// Compares version numbers and sets flags, but does no layout or filling. A branch's own numbers
// are brought up to date by `Fill`, so until then it keeps counting as changed, however often this
// runs.
void Canvas::ScanChanges() {
    const SceneObject& object = GetObject();
    uint64_t structure = object.GetStructureVersion();
    uint64_t subtree = object.GetSubtreeVersion();
    if (!_needsSync && structure == _seenStructure && subtree == _seenSubtree) return;
    // `_branchesReordered` is only ever raised here, and lowered by `Fill`. Several scans may run
    // before one fill, and a later scan that finds the order unchanged must not hide an earlier
    // change.
    if ((_needsSync || structure != _seenStructure) && SyncBranches()) _branchesReordered = true;
    _needsSync = false;
    // Branch 0 exists by now: `_needsSync` starts out true, and the first sync creates it.
    Branch& own = _branches[0];
    // For the canvas's own branch `subtreeVersion` holds the version of its Transform alone. With
    // the subtree's number, any move in any branch would redraw the canvas's own graphics.
    if (own.subtreeVersion != object.GetTransform().GetVersion()) own.fillDirty = true;
    for (size_t i = 1; i < _branches.size(); ++i) {
        Branch& branch = _branches[i];
        // A new structure needs layout and filling; a new subtree number with the old structure
        // needs filling only.
        if (branch.head->GetStructureVersion() != branch.structureVersion) {
            branch.layoutDirty = true;
            branch.fillDirty = true;
        } else if (branch.head->GetSubtreeVersion() != branch.subtreeVersion) {
            branch.fillDirty = true;
        }
    }
    // Set even if no branch was found changed, because the next two lines use up the evidence:
    // after a scan made by `EnsureLayout`, this flag is what brings `Update` as far as `Fill`.
    _branchesDirty = true;
    _seenStructure = structure;
    _seenSubtree = subtree;
}

bool Canvas::SyncBranches() {
    _heads.clear();
    for (auto& child : GetObject().GetChildren()) {
        if (child->IsActiveInHierarchy()) _heads.push_back(child.get());
    }
    // Branch 0 is the canvas's own, so head i belongs to branch i + 1 and the table is one longer
    // than the heads.
    bool same = !_branches.empty() && _branches.size() == _heads.size() + 1;
    for (size_t i = 0; same && i < _heads.size(); ++i) same = _branches[i + 1].head == _heads[i];
    if (same) return false;
    std::vector<Branch> next;
    next.reserve(_heads.size() + 1);
    // Branches are moved, not rebuilt, and so keep their stretches of the old draw list, from
    // which `ApplyRefills` copies them to their new places. With A, B, C becoming C, B, D: C and B
    // are carried over, A is dropped, and D starts empty with its layout and fill flags set by
    // default.
    next.push_back(_branches.empty() ? Branch{} : std::move(_branches[0]));
    for (SceneObject* head : _heads) {
        auto found = _branchOf.find(head);
        if (found != _branchOf.end()) {
            next.push_back(std::move(_branches[found->second]));
        } else {
            Branch branch;
            branch.head = head;
            next.push_back(std::move(branch));
        }
    }
    _branches = std::move(next);
    // The map holds indices into the table and must be rebuilt whenever the table is. Branch 0 has
    // no head and is left out.
    _branchOf.clear();
    for (size_t i = 1; i < _branches.size(); ++i) _branchOf.emplace(_branches[i].head, i);
    return true;
}

bool Canvas::HasOwnLayoutController() const {
    for (auto& component : GetObject().GetAllComponents()) {
        if (ComponentCast<const ILayoutController>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Makes the rectangle cover the screen exactly. For 1920 by 1080 at scale 2 the size is 960 by 540
// units, centred on the pivot; scaled by 2 and moved to (960, 540), it spans 0 to 1920 and 0 to
// 1080 in world space.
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
    // Each part is set only where it differs, so that a canvas already in place leaves its
    // Transform untouched.
    if (transform.GetLocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.GetLocalRotation() != glm::quat(1, 0, 0, 0)) transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (transform.GetLocalScale() != scaling) transform.SetLocalScale(scaling);
    // Remembered for the comparison in `Update`; without it an overlay canvas would be laid out
    // again each frame.
    _drivenScreen = screen;
    _drivenScale = scale;
}

void Canvas::RunLayout() {
    _inLayout = true;
    // Clears the flag when the scope is left, by an exception as well. If it stayed set,
    // `EnsureLayout` would return at once from then on and layout marks would be lost.
    struct Leave {
        Canvas& canvas;
        ~Leave() { canvas._inLayout = false; }
    } leave{*this};
    // Comes before the layout, which starts from the rectangle set here.
    if (IsOverlay()) DriveScreenRect();
    LayoutRebuilder::LayOut(GetRectTransform());
    _layoutDirty = false;
    // A whole layout may have moved anything, so the branches are filled again rather than checked
    // one by one.
    _fillDirty = true;
    for (Branch& branch : _branches) branch.layoutDirty = false;
    ++_stats.layouts;
    _stats.branchLayouts += _branches.size();
}

void Canvas::RunBranchLayouts() {
    if (!_branchesDirty) return;
    // Branches that only need filling also raise `_branchesDirty`; they must not start a layout
    // pass.
    bool any = false;
    for (const Branch& branch : _branches) any = any || branch.layoutDirty;
    if (!any) return;
    // The canvas's own layout group places its children from all of their sizes: one branch is all of them.
    if (HasOwnLayoutController()) {
        RunLayout();
        return;
    }
    _inLayout = true;
    struct Leave {
        Canvas& canvas;
        ~Leave() { canvas._inLayout = false; }
    } leave{*this};
    for (Branch& branch : _branches) {
        if (!branch.layoutDirty) continue;
        // Lowered before the call, and filling is requested with it, since new rectangles mean new
        // geometry. Branch 0 has no head: its graphics lie on the canvas's own object, and there
        // is nothing below it to lay out alone.
        branch.layoutDirty = false;
        branch.fillDirty = true;
        if (branch.head) LayoutRebuilder::LayOut(*branch.head);
        ++_stats.branchLayouts;
    }
    ++_stats.layouts;
}

// --- Filling ---------------------------------------------------------------------------------------------------

void Canvas::Fill() {
    // Scans once more, because the layout that `Update` just ran can itself have raised version
    // numbers. It must come before `all` is read: a full layout sets `_fillDirty`.
    EnsureLayout();
    bool all = _fillDirty;
    _refills.vertices.clear();
    _refills.indices.clear();
    _refills.commands.clear();
    SceneObject& root = GetObject();
    DrawState state;
    const RectTransform* rect = nullptr;
    // What the canvas's own object passes down to the branches. When it shows nothing, the dirty
    // branches are refilled with no geometry and no commands.
    bool visible = EnterObject(root, state, rect);
    size_t refilled = 0;
    size_t patched = 0;
    bool patchWrote = false;
    for (size_t i = 0; i < _branches.size(); ++i) {
        Branch& branch = _branches[i];
        if (!all && !branch.fillDirty) {
            // The branches below still need the offsets of the canvas's own graphics.
            if (i == 0 && visible && rect) FillOwnGraphics(nullptr, root, *rect, state);
            continue;
        }
        // Patching relies on the slots recorded by the last fill, so the branch must have the
        // structure it had then. Branch 0 has no head and records no slots, so it is always
        // refilled.
        if (!all && visible && branch.head && !_branchesReordered &&
            branch.head->GetStructureVersion() == branch.structureVersion) {
            bool wrote = false;
            // A patch that fails may already have overwritten part of the old stretch. That does
            // no harm, since the refill below replaces the geometry, the commands and the slots
            // together.
            if (TryPatchBranch(branch, state, wrote)) {
                branch.subtreeVersion = branch.head->GetSubtreeVersion();
                branch.fillDirty = false;
                patchWrote = patchWrote || wrote;
                ++patched;
                continue;
            }
        }
        branch.refillVertex = _refills.vertices.size();
        branch.refillIndex = _refills.indices.size();
        size_t firstCommand = _refills.commands.size();
        if (visible) {
            if (!branch.head) {
                if (rect) FillOwnGraphics(&_refills, root, *rect, state);
            } else {
                branch.slots.clear();
                _recording = &branch.slots;
                // Slots store places relative to the start of the branch, so they stay right when
                // the branch moves in the list. A graphic at vertex 40 of `_refills`, in a branch
                // that starts at 32, is recorded as 8.
                _recordingVertex = branch.refillVertex;
                _recordingIndex = branch.refillIndex;
                _recordingCommand = firstCommand;
                FillObject(_refills, *branch.head, state);
                _recording = nullptr;
            }
        } else {
            branch.slots.clear();
        }
        branch.refillVertexCount = _refills.vertices.size() - branch.refillVertex;
        branch.refillIndexCount = _refills.indices.size() - branch.refillIndex;
        branch.commands.assign(_refills.commands.begin() + static_cast<std::ptrdiff_t>(firstCommand),
                               _refills.commands.end());
        // Kept relative to the branch for the same reason: with `refillIndex` 12, a command
        // starting at index 18 is stored as 6, and `GatherCommands` makes it 36 once the branch
        // lies at index 30.
        for (DrawCommand2D& command : branch.commands) command.firstIndex -= static_cast<uint32_t>(branch.refillIndex);
        if (branch.head) {
            branch.structureVersion = branch.head->GetStructureVersion();
            branch.subtreeVersion = branch.head->GetSubtreeVersion();
        } else {
            branch.subtreeVersion = root.GetTransform().GetVersion();
        }
        branch.refilled = true;
        branch.fillDirty = false;
        ++refilled;
    }
    _fillDirty = false;
    _branchesDirty = false;
    // A branch can be marked and patched without a single write. The version then stays as it is,
    // and the renderer has nothing to upload.
    if (refilled == 0 && !patchWrote && !_branchesReordered) return;
    // Must run before `GatherCommands`, which reads the `firstIndex` that this sets.
    ApplyRefills(_branchesReordered || all);
    _branchesReordered = false;
    GatherCommands();
    _drawList.space = IsOverlay() ? CanvasSpace::Screen : CanvasSpace::World;
    _drawList.sortingOrder = _sortingOrder;
    ++_drawList.version;
    ++_stats.fills;
    _stats.branchFills += refilled + patched;
    _stats.branchPatches += patched;
}

bool Canvas::TryPatchBranch(Branch& branch, const DrawState& state, bool& wrote) {
    size_t slot = 0;
    // The count must match as well. If a group at the end of the branch became invisible, the walk
    // would use, say, 3 of 5 slots without finding a mismatch, and the last two graphics would
    // stay on the screen.
    return PatchObject(branch, *branch.head, state, slot, wrote) && slot == branch.slots.size();
}

// Walks in the same order as `FillObject`, so that the nth active graphic meets the nth slot. A
// change to the order of one walk must be made in the other too.
bool Canvas::PatchObject(Branch& branch, SceneObject& object, DrawState state, size_t& slot, bool& wrote) {
    const RectTransform* rect = nullptr;
    if (!EnterObject(object, state, rect)) return true;
    if (rect) {
        for (auto& component : object.GetAllComponents()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            if (slot >= branch.slots.size() || branch.slots[slot].graphic != graphic) return false;
            Slot& own = branch.slots[slot++];
            // Comes before the comparison, because drawing the mesh anew is what gives it a new
            // generation.
            bool drawn = EnsureMesh(*graphic, *rect);
            uint64_t version = rect->GetTransform().GetVersion();
            if (own.meshGeneration != graphic->_mesh.generation || own.transformVersion != version ||
                !(own.state == state)) {
                const DrawList2D& mesh = graphic->_mesh.list;
                size_t vertices = drawn ? mesh.vertices.size() : 0;
                size_t indices = drawn ? mesh.indices.size() : 0;
                size_t commands = drawn ? mesh.commands.size() : 0;
                // The stretch has no spare room: a graphic that had 8 vertices and now has 12
                // would write over its neighbour.
                if (vertices != own.vertexCount || indices != own.indexCount || commands != own.commandCount)
                    return false;
                if (drawn)
                    WriteMesh(*graphic, *rect, state, _drawList, branch.firstVertex + own.vertex,
                              branch.firstIndex + own.index, branch.commands, own.command, own.index);
                own.meshGeneration = graphic->_mesh.generation;
                own.transformVersion = version;
                own.state = state;
                wrote = true;
            }
            // Added after the graphic itself was handled, so it shifts later graphics on this
            // object and the children, not the graphic that has it. This runs for unchanged
            // graphics too, since those below compare their state with it.
            glm::vec2 offset = graphic->GetContentOffset();
            if (offset != glm::vec2(0))
                state.offset += glm::vec3(rect->GetTransform().GetLocalToWorld() * glm::vec4(offset, 0, 0));
        }
    }
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy() && !PatchObject(branch, *child, state, slot, wrote)) return false;
    }
    return true;
}

void Canvas::ApplyRefills(bool reordered) {
    bool inPlace = !reordered;
    // One refilled branch of another size is enough to shift those behind it. With stretches 0 to
    // 40 and 40 to 64, a second branch of 24 vertices is copied over its old place; one with 28
    // leads to a new list.
    for (size_t i = 0; inPlace && i < _branches.size(); ++i) {
        const Branch& branch = _branches[i];
        if (branch.refilled &&
            (branch.refillVertexCount != branch.vertexCount || branch.refillIndexCount != branch.indexCount))
            inPlace = false;
    }
    if (inPlace) {
        for (Branch& branch : _branches) {
            if (!branch.refilled) continue;
            CopyBranch(_refills, branch.refillVertex, branch.refillIndex, branch.vertexCount, branch.indexCount,
                       _drawList, branch.firstVertex, branch.firstIndex);
            branch.refilled = false;
        }
        return;
    }
    // A new list, each branch taken from its refill or from where it lay in the old one.
    _composed.vertices.clear();
    _composed.indices.clear();
    for (Branch& branch : _branches) {
        const DrawList2D& from = branch.refilled ? _refills : _drawList;
        size_t fromVertex = branch.refilled ? branch.refillVertex : branch.firstVertex;
        size_t fromIndex = branch.refilled ? branch.refillIndex : branch.firstIndex;
        size_t vertexCount = branch.refilled ? branch.refillVertexCount : branch.vertexCount;
        size_t indexCount = branch.refilled ? branch.refillIndexCount : branch.indexCount;
        size_t toVertex = _composed.vertices.size();
        size_t toIndex = _composed.indices.size();
        _composed.vertices.resize(toVertex + vertexCount);
        _composed.indices.resize(toIndex + indexCount);
        CopyBranch(from, fromVertex, fromIndex, vertexCount, indexCount, _composed, toVertex, toIndex);
        // Changed only after the copy above, which needs the old place of a branch that was not
        // refilled.
        branch.firstVertex = toVertex;
        branch.firstIndex = toIndex;
        branch.vertexCount = vertexCount;
        branch.indexCount = indexCount;
        branch.refilled = false;
    }
    // Only the buffers change hands, so `_drawList` keeps its address, which the renderer was
    // given, and its version. The old buffers keep their memory for the next time.
    std::swap(_drawList.vertices, _composed.vertices);
    std::swap(_drawList.indices, _composed.indices);
}

// The target must already be large enough. Indices are absolute within their list, so each is
// moved by the distance the vertices moved.
void Canvas::CopyBranch(const DrawList2D& from, size_t fromVertex, size_t fromIndex, size_t vertexCount,
                        size_t indexCount, DrawList2D& to, size_t toVertex, size_t toIndex) {
    std::copy_n(from.vertices.begin() + static_cast<std::ptrdiff_t>(fromVertex), vertexCount,
                to.vertices.begin() + static_cast<std::ptrdiff_t>(toVertex));
    // Unsigned on purpose: for a move from vertex 40 to 16 the difference wraps around, and adding
    // it wraps back, so index 41 becomes 17.
    auto shift = static_cast<uint32_t>(toVertex) - static_cast<uint32_t>(fromVertex);
    for (size_t i = 0; i < indexCount; ++i) to.indices[toIndex + i] = from.indices[fromIndex + i] + shift;
}

void Canvas::GatherCommands() {
    auto& commands = _drawList.commands;
    commands.clear();
    for (const Branch& branch : _branches) {
        // A copy, since the branch's own commands must stay relative for later fills and patches.
        for (DrawCommand2D command : branch.commands) {
            command.firstIndex += static_cast<uint32_t>(branch.firstIndex);
            if (command.indexCount == 0) continue;
            if (!commands.empty()) {
                DrawCommand2D& last = commands.back();
                // Neighbouring commands with the same page and clip become one draw call if their
                // indices touch: first 0, count 6, then first 6, count 12, give first 0, count 18.
                // This also joins commands across branches.
                if (last.page == command.page && last.clip == command.clip &&
                    last.firstIndex + last.indexCount == command.firstIndex) {
                    last.indexCount += command.indexCount;
                    continue;
                }
            }
            commands.push_back(command);
        }
    }
}

// Adds one object's own settings to the inherited `state` and finds its rectangle, which the
// caller sets to null beforehand. After false the caller skips the object and its children, and
// `state` may be only partly updated.
bool Canvas::EnterObject(SceneObject& object, DrawState& state, const RectTransform*& rect) const {
    const Selectable* selectable = nullptr;
    bool masked = false;
    for (auto& component : object.GetAllComponents()) {
        Component* part = component.get();
        if (!part->IsActiveAndEnabled()) continue;
        if (auto* ownRect = ComponentCast<const RectTransform>(part)) {
            rect = ownRect;
        } else if (auto* group = ComponentCast<const CanvasGroup>(part)) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            state.alpha *= group->GetAlpha();
            if (!group->IsInteractable()) state.groupsInteractable = false;
        } else if (auto* control = ComponentCast<const Selectable>(part)) {
            selectable = control;
        } else if (ComponentCast<const RectMask2D>(part)) {
            masked = true;
        }
    }
    // Judged after the loop, because a group may come after the control among the components. A
    // group alone greys nothing; the first control below it does, and `grey` then stays set for
    // what lies under that control.
    if (selectable && !(selectable->IsInteractable() && state.groupsInteractable)) state.grey = true;
    if (masked && rect && IsOverlay()) {
        std::array<glm::vec3, 4> corners;
        rect->GetWorldCorners(corners);
        glm::vec2 min(corners[0]);
        glm::vec2 max(corners[0]);
        // The smallest upright box around the four corners; for a rotated mask it is larger than
        // the mask itself.
        for (const glm::vec3& corner : corners) {
            min = glm::min(min, glm::vec2(corner));
            max = glm::max(max, glm::vec2(corner));
        }
        // Masks intersect: 80 to 150 inside 0 to 100 leaves 80 to 100, while 100 to 150 leaves a
        // width of 0 and hides the subtree.
        if (state.clipped) {
            min = glm::max(min, state.clipMin);
            max = glm::min(max, state.clipMax);
        }
        // Nothing below shows; an empty clip cannot be written, since a width of 0 clips nothing.
        if (!(max.x > min.x && max.y > min.y)) return false;
        state.clipped = true;
        state.clipMin = min;
        state.clipMax = max;
    }
    return state.alpha > 0;
}

void Canvas::FillObject(DrawList2D& list, SceneObject& object, DrawState state) {
    const RectTransform* rect = nullptr;
    if (!EnterObject(object, state, rect)) return;
    if (rect) FillOwnGraphics(&list, object, *rect, state);
    for (auto& child : object.GetChildren()) {
        if (child->IsActiveInHierarchy()) FillObject(list, *child, state);
    }
}

void Canvas::FillOwnGraphics(DrawList2D* list, SceneObject& object, const RectTransform& rect, DrawState& state) {
    for (auto& component : object.GetAllComponents()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (list) PopulateGraphic(*list, *graphic, rect, state);
        glm::vec2 offset = graphic->GetContentOffset();
        // The w of 0 makes this a direction: it is turned and scaled by the matrix but not moved
        // by its translation.
        if (offset != glm::vec2(0))
            state.offset += glm::vec3(rect.GetTransform().GetLocalToWorld() * glm::vec4(offset, 0, 0));
    }
}

void Canvas::PopulateGraphic(DrawList2D& list, Graphic& graphic, const RectTransform& rect, const DrawState& state) {
    bool drawn = EnsureMesh(graphic, rect);
    const DrawList2D& mesh = graphic._mesh.list;
    size_t vertex = list.vertices.size();
    size_t index = list.indices.size();
    size_t command = list.commands.size();
    if (drawn) {
        // Room is made first, because `WriteMesh` writes through raw pointers and does not grow
        // the lists.
        list.vertices.resize(vertex + mesh.vertices.size());
        list.indices.resize(index + mesh.indices.size());
        list.commands.resize(command + mesh.commands.size());
        WriteMesh(graphic, rect, state, list, vertex, index, list.commands, command, index);
    }
    // A graphic that drew nothing is recorded too, with counts of 0, since `PatchObject` expects a
    // slot for each active graphic it passes.
    if (_recording)
        _recording->push_back({.graphic = &graphic,
                               .meshGeneration = graphic._mesh.generation,
                               .transformVersion = rect.GetTransform().GetVersion(),
                               .state = state,
                               .vertex = vertex - _recordingVertex,
                               .vertexCount = list.vertices.size() - vertex,
                               .index = index - _recordingIndex,
                               .indexCount = list.indices.size() - index,
                               .command = command - _recordingCommand,
                               .commandCount = list.commands.size() - command});
}

// Keeps the mesh in the graphic's local space, so a move, a fade or a new clip reuses it; only an
// invalid mesh, another epoch or another rectangle calls `Populate`.
bool Canvas::EnsureMesh(Graphic& graphic, const RectTransform& rect) {
    Graphic::Mesh& mesh = graphic._mesh;
    if (mesh.valid && mesh.epoch == _meshEpoch && mesh.rect == rect._rect) return true;
    // Cleared before drawing and set again only at the end, so a `Populate` that throws leaves the
    // mesh invalid and it is tried again at the next fill.
    mesh.valid = false;
    mesh.list.vertices.clear();
    mesh.list.indices.clear();
    mesh.list.commands.clear();
    try {
        graphic.Populate(mesh.list, rect._rect);
    } catch (const std::exception& error) {
        // Drops what was drawn before the exception. It is caught here, so one failing graphic
        // does not stop the others from being drawn.
        mesh.list.vertices.clear();
        mesh.list.indices.clear();
        mesh.list.commands.clear();
        Log::Error("{} on '{}' failed to draw: {}", graphic.GetTypeName(), graphic.GetObject().GetName(), error.what());
        return false;
    }
    mesh.rect = rect._rect;
    mesh.epoch = _meshEpoch;
    mesh.generation = NextMeshGeneration();
    mesh.valid = true;
    return true;
}

void Canvas::WriteMesh(const Graphic& graphic, const RectTransform& rect, const DrawState& state, DrawList2D& list,
                       size_t vertex, size_t index, std::vector<DrawCommand2D>& commands, size_t command,
                       size_t commandIndex) {
    const DrawList2D& mesh = graphic._mesh.list;
    const glm::mat4& toWorld = rect.GetTransform().GetLocalToWorld();
    // Written out by the matrix's columns: most of a graphic's vertices have no z, and none has a w.
    glm::vec3 axisX(toWorld[0]);
    glm::vec3 axisY(toWorld[1]);
    glm::vec3 axisZ(toWorld[2]);
    // `offset` is already in world space, so it is added to the translation and not put through
    // the matrix.
    glm::vec3 origin = glm::vec3(toWorld[3]) + state.offset;
    bool fade = state.alpha < 1;
    Vertex2D* out = list.vertices.data() + vertex;
    for (const Vertex2D& own : mesh.vertices) {
        Vertex2D written = own;
        written.position = origin + axisX * own.position.x + axisY * own.position.y + axisZ * own.position.z;
        if (fade) written.colour = FadeColour(written.colour, state.alpha);
        if (state.grey) written.colour = GreyColour(written.colour);
        *out++ = written;
    }
    auto base = static_cast<uint32_t>(vertex);
    uint32_t* indices = list.indices.data() + index;
    // The mesh counts its vertices from 0; `base` moves them to where they now lie: own index 2 at
    // vertex 40 becomes 42.
    for (uint32_t own : mesh.indices) *indices++ = own + base;
    // All zeros stand for no clipping.
    glm::ivec4 clip = state.clipped ? ToClip(state.clipMin, state.clipMax) : glm::ivec4(0);
    for (DrawCommand2D own : mesh.commands) {
        own.firstIndex += static_cast<uint32_t>(commandIndex);
        own.clip = clip;
        commands[command++] = own;
    }
    _stats.vertexWrites += mesh.vertices.size();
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

// Layout is brought up to date first, since a press may arrive after a change and before the
// frame's update. Hits are appended in drawing order and then reversed, but only from `first` on,
// so results already in the vector keep their places.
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
        if (auto* ownRect = ComponentCast<const RectTransform>(part)) {
            rect = ownRect;
        } else if (auto* group = ComponentCast<const CanvasGroup>(part)) {
            if (!group->IsBlockingRaycasts()) state.blocks = false;
        } else if (ComponentCast<const RectMask2D>(part)) {
            masked = true;
        }
    }
    // Nothing below can be hit.
    if (!state.blocks) return;
    glm::vec2 local;
    float distance = 0;
    // A mask cuts off its children as well as its own graphics. The test is made in the
    // rectangle's local space, so it is exact for a rotated mask, unlike the box used for drawing.
    if (masked && rect && !(rect->TryRayToLocal(ray, local, distance) && rect->_rect.Contains(local))) return;
    if (rect) {
        for (auto& component : object.GetAllComponents()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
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
    // Starts at the parent, because from its own object the search would find this canvas itself.
    SceneObject* parent = GetObject().GetParent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnActivated() {
    // Returns before anything is registered, so `_canvases` stays null. `FindFor` then passes this
    // canvas over, and `OnDeactivated` has nothing to undo.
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
    _needsSync = true;
    // Graphics may still hold meshes from an earlier activation or another canvas; a new epoch
    // keeps those from being reused.
    _meshEpoch = NextMeshEpoch();
}

void Canvas::OnDeactivated() {
    if (!_canvases) return;
    // The renderer holds a pointer to `_drawList`, so the list has to be taken out there as well.
    _canvases->Remove(*this);
    DrawLists2D::Get().Remove(&_drawList);
}

}  // namespace Engine

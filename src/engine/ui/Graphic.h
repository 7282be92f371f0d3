#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

// Something a canvas draws: the base of images, text and the dimming layer. A graphic lives on an object with a
// `RectTransform` (it adds one when there is none) and draws within that rectangle.
//
// The canvas calls `Populate` when it refills its draw list. A graphic appends its triangles there (through a
// `MeshWriter`) in its own space, the rectangle's pivot at the origin, with its colour packed by `PackColour`, and
// adds only commands of its own. The canvas keeps what it wrote and draws that again, moved to where the graphic now
// stands, until the graphic calls `SetVerticesDirty`, its rectangle changes or the canvas's scale does; Populate must
// therefore read nothing else that changes. The canvas moves the vertices into canvas space, fades them by the canvas
// groups above, greys them under a disabled control and gives the new commands the clip rectangle of the masks above.
// A graphic that changes how it looks calls `SetVerticesDirty`; one whose size for layouts changed, `SetLayoutDirty`.
namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    // Straight alpha, 0..1.
    [[nodiscard]] const glm::vec4& GetColour() const { return _colour; }
    void SetColour(const glm::vec4& colour);
    // Whether UI ray casts hit it (and so whether it takes presses from what lies below).
    [[nodiscard]] bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    [[nodiscard]] RectTransform& GetRectTransform() const;
    [[nodiscard]] Canvas* GetCanvas() const;

    // Drawing, called by the canvas
    virtual void Populate(DrawList2D& list, const Rect& rect) = 0;
    // Whether a ray that meets the rectangle at `localPoint` hits the graphic; a shape with holes says no there.
    [[nodiscard]] virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const;
    // How far the children are drawn from where they stand, in this graphic's space (a pressed button's face and
    // what is on it sink together).
    [[nodiscard]] virtual glm::vec2 GetContentOffset() const { return {0, 0}; }

    // The canvas draws this again.
    void SetVerticesDirty();
    // The layouts around this read its size again.
    void SetLayoutDirty();

protected:
    Graphic() = default;

    // The fields of every graphic in content: "colour", "raycastTarget".
    template <class T>
    static void DescribeGraphicFields(T& fields) {
        fields.Add("colour", &Graphic::_colour);
        fields.Add("raycastTarget", &Graphic::_raycastTarget);
    }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Canvas;

    // What `Populate` wrote last, in the graphic's own space, and for which rectangle and canvas scale.
    struct Mesh {
        DrawList2D list;
        Rect rect;
        uint64_t epoch = 0;
        uint64_t generation = 0;  // grows with every Populate, so that the canvas can tell its copy is old
        bool valid = false;
    };

    glm::vec4 _colour{1, 1, 1, 1};
    bool _raycastTarget = true;
    Mesh _mesh;
};

}  // namespace Engine

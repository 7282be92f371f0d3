#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/DrawList2D.h"

// The canvases' draw lists that the renderer draws each frame: a canvas adds its list when it starts showing and
// removes it before the list goes away. The lists are drawn world-space ones first, then the screen-space ones, each
// group by `sortingOrder` and, where that ties, in the order they were added. A list is read during drawing only,
// so a canvas may refill it at any time before then. An application static (`DrawLists2D::Get()`).
//
// A texture page's owner calls `ReleasePage` before the page goes, so that the renderer frees its copy and never
// mistakes a new page at the same address for the old one.
namespace Engine {

class DrawLists2D {
public:
    [[nodiscard]] static DrawLists2D& Get();

    // Adding a list that is in already, or removing one that is not, changes nothing.
    void Add(const DrawList2D* list);
    void Remove(const DrawList2D* list);
    [[nodiscard]] bool Contains(const DrawList2D* list) const;
    // In the order they were added.
    [[nodiscard]] std::span<const DrawList2D* const> GetLists() const { return _lists; }

    void ReleasePage(const TexturePage* page) { OnPageReleased.Invoke(page); }
    Event<const TexturePage*> OnPageReleased;

private:
    std::vector<const DrawList2D*> _lists;
};

}  // namespace Engine

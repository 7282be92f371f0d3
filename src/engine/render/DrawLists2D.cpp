/*
 * Keeps bare pointers in order of arrival and finds them by address, without owning the lists.
 */
#include "engine/render/DrawLists2D.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Engine {

DrawLists2D& DrawLists2D::Get() {
    return Application::Get().GetStatic<DrawLists2D>();
}

void DrawLists2D::Add(const DrawList2D* list) {
    // Dropping null here lets CanvasPass follow every entry unchecked.
    if (!list || Contains(list)) return;
    _lists.push_back(list);
}

void DrawLists2D::Remove(const DrawList2D* list) {
    std::erase(_lists, list);
}

bool DrawLists2D::Contains(const DrawList2D* list) const {
    return std::ranges::find(_lists, list) != _lists.end();
}

}  // namespace Engine

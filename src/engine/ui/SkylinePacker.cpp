#include "engine/ui/SkylinePacker.h"

#include <algorithm>

namespace Engine {

SkylinePacker::SkylinePacker(int width, int height) : _width(width), _height(height) {
    _skyline.push_back({0, 0, width});
}

bool SkylinePacker::TryPlace(int width, int height, glm::ivec2& position) {
    if (width <= 0 || height <= 0 || width > _width || height > _height) return false;
    size_t best = _skyline.size();
    int bestY = _height;
    for (size_t i = 0; i < _skyline.size(); ++i) {
        int y = GetRestingHeight(i, width, height);
        // Lowest first, and among equals the leftmost, which the order of the loop gives.
        if (y >= 0 && y < bestY) {
            bestY = y;
            best = i;
        }
    }
    if (best == _skyline.size()) return false;
    position = {_skyline[best].x, bestY};
    AddSegment(best, position.x, bestY + height, width);
    return true;
}

int SkylinePacker::GetRestingHeight(size_t index, int width, int height) const {
    int x = _skyline[index].x;
    if (x + width > _width) return -1;
    int y = 0;
    int remaining = width;
    for (size_t i = index; remaining > 0; ++i) {
        y = std::max(y, _skyline[i].y);
        remaining -= _skyline[i].width;
    }
    return y + height <= _height ? y : -1;
}

void SkylinePacker::AddSegment(size_t index, int x, int y, int width) {
    _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(index), {x, y, width});
    // The segments now under the new one shrink from the left, or go.
    int right = x + width;
    size_t next = index + 1;
    while (next < _skyline.size() && _skyline[next].x < right) {
        Segment& segment = _skyline[next];
        int overlap = right - segment.x;
        if (overlap >= segment.width) {
            _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(next));
            continue;
        }
        segment.x += overlap;
        segment.width -= overlap;
        break;
    }
    // Neighbours at the same height become one, so the list stays as short as the skyline is simple.
    for (size_t i = 0; i + 1 < _skyline.size();) {
        if (_skyline[i].y == _skyline[i + 1].y) {
            _skyline[i].width += _skyline[i + 1].width;
            _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

}  // namespace Engine

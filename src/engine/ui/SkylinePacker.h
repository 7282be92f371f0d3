#pragma once

#include <vector>

#include <glm/glm.hpp>

// Places rectangles in one page of fixed size, never overlapping, by the skyline method: the page keeps the top edge
// of what is placed as a list of horizontal segments and puts each new rectangle where it rests lowest (then
// leftmost). Rectangles are never removed; a page that is full stays full. The packer knows sizes only: whoever owns
// the pixels copies them to the places it hands out.
namespace Engine {

class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    // A place for a `width` x `height` rectangle; false when the page has no room for it.
    [[nodiscard]] bool TryPlace(int width, int height, glm::ivec2& position);

    [[nodiscard]] int GetWidth() const { return _width; }
    [[nodiscard]] int GetHeight() const { return _height; }

private:
    struct Segment {
        int x;
        int y;  // the height that is taken below this segment, from the top of the page down
        int width;
    };

    // The height at which a rectangle of `width` would rest with its left edge on segment `index`; -1 when it
    // would stick out of the page.
    [[nodiscard]] int GetRestingHeight(size_t index, int width, int height) const;
    void AddSegment(size_t index, int x, int y, int width);

    int _width;
    int _height;
    std::vector<Segment> _skyline;  // by x, covering the page's width without gaps
};

}  // namespace Engine

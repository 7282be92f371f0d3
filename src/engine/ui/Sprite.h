#pragma once

#include <glm/glm.hpp>

#include "engine/render/TexturePage.h"

// A sprite is an SVG picture of the content (referred to as "sprites/coin": the file content/sprites/coin.svg)
// drawn into the sprite atlas at some pixel size. Its design size is the SVG's own width and height, which is how
// large it is on a canvas at scale 1; its border, for nine-slicing, is in the same units and comes from a JSON file
// beside the SVG (content/sprites/panel.json: {"border": [left, bottom, right, top]}); a sprite without one has
// none. The atlas hands sprites out by reference; they stay valid as long as the atlas.
namespace Engine {

// What a sprite's files say of it, whatever size it is drawn at.
struct SpriteInfo {
    glm::vec2 size{0};    // design units
    glm::vec4 border{0};  // left, bottom, right, top, in design units
};

// One rasterisation of a sprite in the atlas.
struct Sprite {
    const TexturePage* page = nullptr;
    glm::vec2 uvTopLeft{0};  // texture space of the page: u to the right, v down the page
    glm::vec2 uvBottomRight{0};
    glm::ivec2 pixelSize{0};
    SpriteInfo info;

    // Texture coordinates of a point of the picture, given as 0..1 from its lower left corner (y up).
    [[nodiscard]] glm::vec2 GetUv(glm::vec2 fraction) const {
        return {uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * fraction.x,
                uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * fraction.y};
    }
};

}  // namespace Engine

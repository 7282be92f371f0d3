#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/content/EnumNames.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

// How an image's sprite covers its rectangle, as triangles appended through a `MeshWriter` in the image's own space:
//   Simple  the whole picture stretched over the rectangle (or fitted into it, its aspect kept);
//   Sliced  nine-sliced: the corners keep their design size (times `borderScale`), the edges stretch along, the
//           centre both ways; corners that would overlap shrink together;
//   Tiled   the centre (the whole picture, when it has no border) repeated at its design size, partial tiles cut
//           at the far edges, inside a sliced frame;
//   Filled  a part of the picture: a horizontal or vertical bar grown from one edge, or a radial sweep around the
//           centre starting at one edge, `fillAmount` 0..1 of it.
// A sprite is drawn at screen resolution: `GetSpritePixelSize` says what to ask the atlas for, and `AppendSprite`
// does both steps, drawing nothing for a sprite that cannot be had (the atlas logs why, once).
namespace Engine {

class MeshWriter;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// The edge a fill starts from: Left or Right for a horizontal bar, Bottom or Top for a vertical one, any for a sweep.
enum class FillOrigin { Bottom, Right, Top, Left };

template <class T>
class Fields;

struct SpriteMeshSettings {
    // In content, an image's "drawn": {"type": "Sliced", "fillAmount": 0.5, ...}.
    static void DescribeFields(Fields<SpriteMeshSettings>& fields);

    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // Simple and Filled
    float borderScale = 1;        // Sliced and Tiled: canvas units per design unit of the border and the tiles
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;  // Radial360
};

// The pixels the sprite should be drawn to cover, on a canvas of `canvasScale` screen pixels per unit.
[[nodiscard]] glm::vec2 GetSpritePixelSize(const SpriteInfo& info, const Rect& rect, const SpriteMeshSettings& settings,
                                           float canvasScale);
// The largest rectangle of the sprite's aspect inside `rect`, centred in it.
[[nodiscard]] Rect FitAspect(const SpriteInfo& info, const Rect& rect);

// `colour` is packed as `PackColour` makes it. Sets the writer's page to the sprite's.
void AppendSpriteMesh(MeshWriter& writer, const Sprite& sprite, const Rect& rect, uint32_t colour,
                      const SpriteMeshSettings& settings);
// Takes the sprite at `path` from the atlas at the size it is shown at; false (and nothing drawn) when it cannot be
// had.
bool AppendSprite(MeshWriter& writer, std::string_view path, const Rect& rect, uint32_t colour,
                  const SpriteMeshSettings& settings, float canvasScale);

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, std::string_view> members[] = {{ImageType::Simple, "Simple"},
                                                                         {ImageType::Sliced, "Sliced"},
                                                                         {ImageType::Tiled, "Tiled"},
                                                                         {ImageType::Filled, "Filled"}};
};

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, std::string_view> members[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                          {FillMethod::Vertical, "Vertical"},
                                                                          {FillMethod::Radial360, "Radial360"}};
};

template <>
struct EnumNames<FillOrigin> {
    static constexpr std::pair<FillOrigin, std::string_view> members[] = {{FillOrigin::Bottom, "Bottom"},
                                                                          {FillOrigin::Right, "Right"},
                                                                          {FillOrigin::Top, "Top"},
                                                                          {FillOrigin::Left, "Left"}};
};

}  // namespace Engine

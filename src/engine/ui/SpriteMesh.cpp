/*
 * Writes the quads and triangles that show a sprite in a rectangle. AppendSprite asks the atlas
 * for the sprite's info, works out from it how many pixels the picture needs, fetches that
 * rasterisation and hands it to AppendSpriteMesh. That picks one of three shapes: a grid for
 * simple, sliced and tiled images, a cut quad for a straight fill, or a fan for a radial one.
 * Positions and picture fractions both run from the lower left with y up, and Sprite::GetUv turns
 * the fractions into page coordinates.
 */
#include "engine/ui/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/MeshWriter.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {
namespace {

// A run of the rectangle along one axis and the part of the picture drawn over it, as fractions 0..1 of the
// picture from its lower left.
struct Span {
    float from;
    float to;
    float pictureFrom;
    float pictureTo;
};

// How one axis of the rectangle is cut up.
struct Axis {
    float start;
    float length;
    float lowBorder;   // design units
    float highBorder;  // design units
    float designLength;
};

// So that a tiny tile on a large rectangle cannot flood the draw list.
constexpr int MaxTilesPerAxis = 64;

// Calls `emit` with each span of `axis`, from low to high.
template <class Emit>
void ForEachSpan(const Axis& axis, ImageType type, float borderScale, Emit&& emit) {
    // Without a design length the border fractions below would divide by zero, so the whole
    // picture is stretched instead.
    if (type == ImageType::Simple || axis.designLength <= 0) {
        emit(Span{axis.start, axis.start + axis.length, 0, 1});
        return;
    }
    float low = axis.lowBorder * borderScale;
    float high = axis.highBorder * borderScale;
    // Borders too big for the rectangle shrink in proportion until they just meet: 16 and 16 on a
    // length of 20 become 10 and 10. The picture fractions keep their values, so the corners are
    // squeezed, not cropped.
    if (low + high > axis.length) {
        float shrink = axis.length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    float pictureLow = axis.lowBorder / axis.designLength;
    float pictureHigh = 1 - axis.highBorder / axis.designLength;
    float end = axis.start + axis.length;
    if (low > 0) emit(Span{axis.start, axis.start + low, 0, pictureLow});
    float middleFrom = axis.start + low;
    float middleTo = end - high;
    // The natural length of one repeat of the middle: a design length of 48 with borders of 16 at
    // scale 1 gives 16.
    float tile = (axis.designLength - axis.lowBorder - axis.highBorder) * borderScale;
    if (middleTo > middleFrom) {
        // A tile of zero length, as when the borders use up the whole design, would never move the
        // loop below forward; the middle is stretched as one span instead.
        if (type != ImageType::Tiled || !(tile > 0)) {
            emit(Span{middleFrom, middleTo, pictureLow, pictureHigh});
        } else {
            // Past the limit tiles grow rather than stop: a middle of 2048 with tiles of 16 is
            // drawn with tiles of 32.
            tile = std::max(tile, (middleTo - middleFrom) / MaxTilesPerAxis);
            for (float at = middleFrom; at < middleTo;) {
                float next = std::min(at + tile, middleTo);
                // The last tile is cut, not squeezed. A middle of 68 with tiles of 16 gives four
                // whole ones and a rest of 4, which shows the first quarter of the picture's
                // middle.
                float part = (next - at) / tile;
                emit(Span{at, next, pictureLow, pictureLow + (pictureHigh - pictureLow) * part});
                at = next;
            }
        }
    }
    if (high > 0) emit(Span{end - high, end, pictureHigh, 1});
}

void AppendGrid(MeshWriter& writer, const Sprite& sprite, const Rect& rect, uint32_t colour,
                const SpriteMeshSettings& settings) {
    const SpriteInfo& info = sprite.info;
    // The border is ordered left, bottom, right, top, so x and z belong to the horizontal axis and
    // y and w to the vertical.
    Axis horizontal{rect.position.x, rect.size.x, info.border.x, info.border.z, info.size.x};
    Axis vertical{rect.position.y, rect.size.y, info.border.y, info.border.w, info.size.y};
    // Each row is crossed with each column, so a sliced sprite gives at most nine quads, and spans
    // without length add none.
    ForEachSpan(vertical, settings.type, settings.borderScale, [&](const Span& row) {
        ForEachSpan(horizontal, settings.type, settings.borderScale, [&](const Span& column) {
            writer.AddQuad(Rect::FromMinMax({column.from, row.from}, {column.to, row.to}), colour,
                           sprite.GetUv({column.pictureFrom, row.pictureFrom}),
                           sprite.GetUv({column.pictureTo, row.pictureTo}));
        });
    });
}

void AppendBar(MeshWriter& writer, const Sprite& sprite, const Rect& rect, uint32_t colour,
               const SpriteMeshSettings& settings, float amount) {
    glm::vec2 low{0, 0};
    glm::vec2 high{1, 1};
    int axis = settings.fillMethod == FillMethod::Horizontal ? 0 : 1;
    bool fromHigh = axis == 0 ? settings.fillOrigin == FillOrigin::Right : settings.fillOrigin == FillOrigin::Top;
    // The same bounds cut both the rectangle and the picture, so a fill uncovers the picture
    // without squashing it. An amount of 0.25 from the right sets low.x to 0.75 and shows the
    // right quarter.
    if (fromHigh) {
        low[axis] = 1 - amount;
    } else {
        high[axis] = amount;
    }
    writer.AddQuad(Rect::FromMinMax(rect.position + rect.size * low, rect.position + rect.size * high), colour,
                   sprite.GetUv(low), sprite.GetUv(high));
}

// A sweep around the centre, worked out in a square from -1 to 1 that is then stretched over the rectangle: a fan
// from the centre to points on the square's edge, with a point at each corner the sweep passes.
void AppendSweep(MeshWriter& writer, const Sprite& sprite, const Rect& rect, uint32_t colour,
                 const SpriteMeshSettings& settings, float amount) {
    constexpr float QuarterTurn = std::numbers::pi_v<float> * 0.5f;
    constexpr float EighthTurn = std::numbers::pi_v<float> * 0.25f;
    float start = 0;
    // Angles run anticlockwise from the right, so the bottom is minus a quarter turn. Each start
    // is the middle of an edge, never a corner.
    switch (settings.fillOrigin) {
        case FillOrigin::Bottom: start = -QuarterTurn; break;
        case FillOrigin::Right: start = 0; break;
        case FillOrigin::Top: start = QuarterTurn; break;
        case FillOrigin::Left: start = 2 * QuarterTurn; break;
    }
    float direction = settings.fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 4 * QuarterTurn;

    // The edge points in order along the sweep: start, the corners passed, end.
    std::array<float, 7> angles{};
    // A full turn from the middle of an edge passes four corners, so with the start and the end at
    // most six of the seven slots are used.
    size_t count = 0;
    angles[count++] = start;
    // Corners sit at odd multiples of an eighth turn; this is the first one past the start in the sweep's direction.
    float cornerIndex = direction > 0 ? std::floor((start - EighthTurn) / QuarterTurn) + 1
                                      : std::ceil((start - EighthTurn) / QuarterTurn) - 1;
    for (;; cornerIndex += direction) {
        float corner = EighthTurn + cornerIndex * QuarterTurn;
        // A corner that falls on the end of the sweep is left out, since the end point is added
        // after the loop. Half a turn anticlockwise from the bottom gives -90, -45, 45 and 90
        // degrees.
        if ((corner - start) * direction >= sweep) break;
        angles[count++] = corner;
    }
    angles[count++] = start + direction * sweep;

    auto place = [&](glm::vec2 square) {
        glm::vec2 fraction = (square + glm::vec2(1)) * 0.5f;
        return writer.AddVertex(rect.position + rect.size * fraction, sprite.GetUv(fraction), colour);
    };
    auto edgePoint = [](float angle) {
        glm::vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the point from the circle out to the square: 45
        // degrees lands on the corner (1, 1).
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    uint32_t centre = place({0, 0});
    uint32_t previous = place(edgePoint(angles[0]));
    for (size_t i = 1; i < count; ++i) {
        uint32_t next = place(edgePoint(angles[i]));
        // Anticlockwise whichever way the sweep turns.
        if (direction > 0) {
            writer.AddTriangle(centre, previous, next);
        } else {
            writer.AddTriangle(centre, next, previous);
        }
        previous = next;
    }
}

}  // namespace

glm::vec2 GetSpritePixelSize(const SpriteInfo& info, const Rect& rect, const SpriteMeshSettings& settings,
                             float canvasScale) {
    switch (settings.type) {
        case ImageType::Sliced:
        // Borders keep their size whatever the rectangle's, so the resolution follows the design
        // size: 48x48 at border scale 1 and canvas scale 2 asks for 96x96.
        case ImageType::Tiled: return info.size * settings.borderScale * canvasScale;
        case ImageType::Simple:
        case ImageType::Filled: break;
    }
    // A filled image asks for the whole rectangle's pixels, not the filled part's, so a moving
    // fill amount does not call for new rasterisations.
    Rect shown = settings.preserveAspect ? FitAspect(info, rect) : rect;
    return glm::abs(shown.size) * canvasScale;
}

Rect FitAspect(const SpriteInfo& info, const Rect& rect) {
    if (!(info.size.x > 0 && info.size.y > 0) || !rect.HasArea()) return rect;
    // The smaller ratio makes both sides fit: a 100x50 picture in a 60x60 rectangle is scaled by
    // 0.6 to 60x30 and centred.
    float scale = std::min(rect.size.x / info.size.x, rect.size.y / info.size.y);
    glm::vec2 size = info.size * scale;
    return {rect.GetCenter() - size * 0.5f, size};
}

void AppendSpriteMesh(MeshWriter& writer, const Sprite& sprite, const Rect& rect, uint32_t colour,
                      const SpriteMeshSettings& settings) {
    if (!sprite.page || !rect.HasArea()) return;
    writer.SetPage(sprite.page);
    // Sliced and tiled images ignore preserveAspect. GetSpritePixelSize makes the same
    // distinction, and the two must agree or the resolution would not match what is drawn.
    bool fitted = settings.preserveAspect && (settings.type == ImageType::Simple || settings.type == ImageType::Filled);
    Rect shown = fitted ? FitAspect(sprite.info, rect) : rect;
    if (settings.type != ImageType::Filled) {
        AppendGrid(writer, sprite, shown, colour, settings);
        return;
    }
    float amount = std::clamp(settings.fillAmount, 0.0f, 1.0f);
    // Written as a negation so that a NaN amount, which clamp lets through, also draws nothing.
    if (!(amount > 0)) return;
    if (settings.fillMethod == FillMethod::Radial360) {
        AppendSweep(writer, sprite, shown, colour, settings, amount);
    } else {
        AppendBar(writer, sprite, shown, colour, settings, amount);
    }
}

bool AppendSprite(MeshWriter& writer, std::string_view path, const Rect& rect, uint32_t colour,
                  const SpriteMeshSettings& settings, float canvasScale) {
    SpriteAtlas& atlas = SpriteAtlas::Get();
    const SpriteInfo* info = nullptr;
    const Sprite* sprite = nullptr;
    // The info comes first because the pixel size to ask for depends on the design size.
    if (!atlas.TryGetInfo(path, info)) return false;
    if (!atlas.TryGetSprite(path, GetSpritePixelSize(*info, rect, settings, canvasScale), sprite)) return false;
    AppendSpriteMesh(writer, *sprite, rect, colour, settings);
    // True means that the sprite was found, even if the rectangle or the fill was empty and
    // nothing was added.
    return true;
}

}  // namespace Engine

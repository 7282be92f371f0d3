/*
 * Rasterises draw lists into an array of float colours. Draw takes each command's indices three at
 * a time and hands the triangles, in list order, to DrawTriangle, which blends them into the
 * pixels, so later ones lie over earlier ones. SavePng reads the result back through GetPixel and
 * turns it into 8-bit colours.
 */
#include "SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/ui/PackedColour.h"

namespace Testing {
namespace {

glm::vec4 Sample(const Engine::TexturePage& page, glm::vec2 uv) {
    // Texel centres lie at half units, hence the shift. On a page 4 wide, a uv.x of 0.5 gives 2 -
    // 0.5 = 1.5, so texels 1 and 2 count half each.
    glm::vec2 texel = uv * glm::vec2(page.width, page.height) - glm::vec2(0.5f);
    glm::ivec2 corner(static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.y)));
    glm::vec2 blend = texel - glm::vec2(corner);
    auto at = [&](int x, int y) {
        // Near the page's border a neighbour may lie outside it; the border texel is repeated
        // there.
        x = std::clamp(x, 0, page.width - 1);
        y = std::clamp(y, 0, page.height - 1);
        return Engine::UnpackColour(page.pixels[static_cast<size_t>(y) * page.width + x]);
    };
    glm::vec4 top = glm::mix(at(corner.x, corner.y), at(corner.x + 1, corner.y), blend.x);
    glm::vec4 bottom = glm::mix(at(corner.x, corner.y + 1), at(corner.x + 1, corner.y + 1), blend.x);
    return glm::mix(top, bottom, blend.y);
}

// Twice the signed area of the triangle a, b, point: positive when the point lies left of the line
// from a to b, 0 when it is on it.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, glm::vec4 background)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, background) {}

void SoftwareCanvas::Draw(const Engine::DrawList2D& list, float scale) {
    for (const Engine::DrawCommand2D& command : list.commands) {
        for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            DrawTriangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                         list.vertices[list.indices[i + 2]], command.page, scale);
        }
    }
}

void SoftwareCanvas::DrawTriangle(const Engine::Vertex2D& a, const Engine::Vertex2D& b, const Engine::Vertex2D& c,
                                  const Engine::TexturePage* page, float scale) {
    glm::vec2 pa = glm::vec2(a.position) * scale;
    glm::vec2 pb = glm::vec2(b.position) * scale;
    glm::vec2 pc = glm::vec2(c.position) * scale;
    float area = Edge(pa, pb, pc);
    // A triangle without area covers nothing, and the weights below divide by the area.
    if (area == 0) return;
    glm::vec2 low = glm::min(pa, glm::min(pb, pc));
    glm::vec2 high = glm::max(pa, glm::max(pb, pc));
    // The box is cut to the canvas so that no index leaves _pixels. For a triangle wholly outside,
    // a lower bound exceeds its upper one and the loops do not run.
    int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    int x1 = std::min(_width - 1, static_cast<int>(std::ceil(high.x)));
    int y1 = std::min(_height - 1, static_cast<int>(std::ceil(high.y)));
    glm::vec4 ca = Engine::UnpackColour(a.colour), cb = Engine::UnpackColour(b.colour),
              cc = Engine::UnpackColour(c.colour);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Each corner's weight is the share of the area opposite it. Dividing by the signed
            // area makes the weights positive inside for either winding.
            float wa = Edge(pb, pc, centre) / area;
            float wb = Edge(pc, pa, centre) / area;
            float wc = Edge(pa, pb, centre) / area;
            // Pixels on a shared edge go to one triangle only: those just inside on the lower-left side.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 || wb == 0 || wc == 0) && (wa + wb + wc) > 1.0001f) continue;
            glm::vec4 colour = ca * wa + cb * wb + cc * wc;
            // Without a page the blended vertex colours are used alone.
            if (page) colour *= Sample(*page, a.uv * wa + b.uv * wb + c.uv * wc);
            glm::vec4& target = _pixels[static_cast<size_t>(y) * _width + x];
            // White at half alpha, 0.5 in all four channels, over opaque black gives 0.5 grey with
            // alpha 0.5 + 1 * 0.5 = 1.
            target = colour + target * (1 - colour.a);
        }
    }
}

// The coordinates are not checked: both must lie within the canvas.
glm::vec4 SoftwareCanvas::GetPixel(int x, int y) const {
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void SoftwareCanvas::SavePng(const std::filesystem::path& path) const {
    // The deleter also frees the surface when an exception leaves this method.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < _height; ++y) {
        // The image's rows run from the top, so y = 0 goes to the last row. The pitch is in bytes
        // and may exceed 4 * _width.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(_height - 1 - y) * surface->pitch;
        for (int x = 0; x < _width; ++x) {
            glm::vec4 colour = GetPixel(x, y);
            // PNG stores colours not multiplied by alpha: 0.25 at alpha 0.5 becomes 0.5 and is
            // written as 128. At alpha 0 there is nothing to divide by, so black is written.
            glm::vec3 straight = colour.a > 0 ? glm::vec3(colour) / colour.a : glm::vec3(0);
            for (int k = 0; k < 3; ++k)
                row[x * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255));
            row[x * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(colour.a, 0.0f, 1.0f) * 255));
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace Testing

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"

// A picture of draw lists made on the CPU, to look at the interface and to measure it in tests: each triangle
// covers the pixels whose centres it holds, its texture is sampled bilinearly and blended premultiplied over what
// is there. Positions are canvas units from the bottom left, `scale` pixels each; clipping is not done.
namespace Testing {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, glm::vec4 background);

    void Draw(const Engine::DrawList2D& list, float scale = 1);
    // Premultiplied, 0..1; y from the bottom.
    [[nodiscard]] glm::vec4 GetPixel(int x, int y) const;
    [[nodiscard]] int GetWidth() const { return _width; }
    [[nodiscard]] int GetHeight() const { return _height; }
    void SavePng(const std::filesystem::path& path) const;

private:
    void DrawTriangle(const Engine::Vertex2D& a, const Engine::Vertex2D& b, const Engine::Vertex2D& c,
                      const Engine::TexturePage* page, float scale);

    int _width;
    int _height;
    std::vector<glm::vec4> _pixels;  // rows from the bottom
};

}  // namespace Testing

#pragma once

#include <set>
#include <string_view>

// Draws into the font cache, ahead of play, the glyphs that amounts, times and short labels are written with (the
// digits, the Latin letters and the signs of numbers), in every face the noted texts use, so that a counter that
// changes in play, or a label over a reward that first appears then, does not rasterise its letters in that frame.
// A face is the font at one pixel size: a text's font size times its canvas's scale, as the text draws itself.
// Faces above `MaxPixelSize` are left to draw on use: they are headings of a few letters whose whole alphabet would
// fill texture pages. Noting texts draws nothing; `DrawGlyphs` draws what is missing and keeps nothing itself.
namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Gameplay {

class GlyphPreloader final {
public:
    static constexpr int MaxPixelSize = 80;
    static constexpr std::u32string_view Characters =
        U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,.:+-/%";

    // The faces of the texts at or under `root`: the shown ones, or all of them.
    void AddTexts(const Engine::SceneObject& root, bool includeInactive);
    // Throws `ContentError` when the font cannot be read.
    void DrawGlyphs() const;

    [[nodiscard]] const std::set<int>& GetPixelSizes() const { return _pixelSizes; }

private:
    std::set<int> _pixelSizes;
};

}  // namespace Gameplay

#include "field/preload/GlyphPreloader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Text.h"

namespace Gameplay {

namespace {

// As a text turns its font size into pixels.
int GetPixelSize(float fontSize, float canvasScale) {
    float pixels = std::nearbyint(fontSize * canvasScale);
    return pixels >= 1 ? static_cast<int>(std::min(pixels, static_cast<float>(Engine::FontCache::MaxPixelSize))) : 1;
}

}  // namespace

void GlyphPreloader::AddTexts(const Engine::SceneObject& root, bool includeInactive) {
    std::vector<Engine::Text*> texts;
    root.GetComponentsInChildren(texts, includeInactive);
    for (const Engine::Text* text : texts) {
        Engine::Canvas* canvas = text->GetCanvas();
        float scale = canvas ? canvas->GetScaleFactor() : 1;
        if (!(scale > 0)) scale = 1;
        // A best-fit text already drawn has settled on its size; one not drawn yet starts from its own.
        float drawn = text->GetDrawnFontSize();
        int pixels = GetPixelSize(drawn > 0 ? drawn : text->GetStyle().fontSize, scale);
        if (pixels <= MaxPixelSize) _pixelSizes.insert(pixels);
    }
}

void GlyphPreloader::DrawGlyphs() const {
    Engine::FontCache& cache = Engine::FontCache::Get();
    for (int pixels : _pixelSizes) {
        Engine::FontFace& face = cache.GetFace(pixels);
        for (char32_t character : Characters) static_cast<void>(face.GetDrawnGlyph(character));
    }
}

}  // namespace Gameplay

/*
 * Turns a sprite's path and wanted pixel size into a rasterised copy on a texture page. GetSource
 * looks the path up and, the first time, reads its SVG and border, keeping either the info or the
 * error. GetSprite then picks a size step and returns the copy drawn at it, or has Rasterise draw
 * and pack one. The throwing calls raise a kept error, while the Try calls log it and return
 * false. Read and Rasterise share _scratch, so its pixels last only until the next drawing.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentFile.h"
#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DrawLists2D.h"

namespace Engine {
namespace {

// Each step is 1.5 or 1.33 times the one before, so a sprite is never drawn more than 1.5 times larger than it is
// shown. The largest leaves a page room for its margins.
constexpr std::array<int, 14> SizeSteps = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536};

// What the JSON file beside a sprite's SVG may say.
struct SpriteFile {
    glm::vec4 border{0};

    static void DescribeFields(Fields<SpriteFile>& fields) { fields.Add("border", &SpriteFile::border); }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The SVG drawn so that it fits `width` x `height` (0 x 0: its own size), as RGBA bytes; null when it cannot be.
SurfacePointer DrawSvg(const std::string& svg, int width, int height) {
    // The stream reads the bytes of `svg` in place, so the text must outlive the load. The loader
    // does not close the stream, hence the close below before the result is looked at.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return nullptr;
    SurfacePointer drawn(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    if (!drawn) return nullptr;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha whatever the machine's byte
    // order, which is what Premultiply indexes by.
    return SurfacePointer(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The surface's pixels, premultiplied, into `out`; whether any of them is not transparent.
bool Premultiply(const SDL_Surface& surface, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(surface.w) * static_cast<size_t>(surface.h));
    bool visible = false;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch because a surface may pad them; `out` is packed tight, width
        // times height.
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * 4;
            uint32_t alpha = pixel[3];
            // Exact rounding of channel * alpha / 255.
            auto scale = [alpha](uint32_t channel) {
                // For 255 * 255 the product is 65153, adding its high byte 254 gives 65407, and
                // the shift gives 255, so opaque white stays white.
                uint32_t product = channel * alpha + 128;
                return (product + (product >> 8)) >> 8;
            };
            out[static_cast<size_t>(y) * surface.w + x] =
                scale(pixel[0]) | scale(pixel[1]) << 8 | scale(pixel[2]) << 16 | alpha << 24;
            visible = visible || alpha != 0;
        }
    }
    return visible;
}

}  // namespace

SpriteAtlas& SpriteAtlas::Get() {
    return Application::Get().GetStatic<SpriteAtlas>();
}

// The draw lists are fetched first, so that as an older static they outlive the atlas that tells them of its pages.
SpriteAtlas::SpriteAtlas() : _pages(PageSize, Application::TryGet() ? &DrawLists2D::Get() : nullptr) {}

// The returned reference points into the source's map of steps, whose entries do not move when
// others are added.
const Sprite& SpriteAtlas::GetSprite(std::string_view path, glm::vec2 pixelSize) {
    Source& source = GetSource(path);
    if (!source.error.empty()) throw ContentError(source.error);
    // The request is raised to at least one pixel a side. The larger of the two scales wins, so
    // that the drawing covers both sides: a 100x50 picture asked for at 60x60 has scales 0.6 and
    // 1.2, needs a longer side of 120 and gets step 128.
    glm::vec2 scale = glm::max(pixelSize, glm::vec2(1)) / source.info.size;
    float longerSide = std::max(scale.x, scale.y) * std::max(source.info.size.x, source.info.size.y);
    int step = GetSizeStep(longerSide);
    auto found = source.steps.find(step);
    if (found != source.steps.end()) return found->second;
    // Rasterise runs before the insertion, so if it throws no entry is left behind and the next
    // call tries again.
    return source.steps.emplace(step, Rasterise(source, step)).first->second;
}

bool SpriteAtlas::TryGetSprite(std::string_view path, glm::vec2 pixelSize, const Sprite*& out) {
    Source& source = GetSource(path);
    if (source.error.empty()) {
        try {
            // This looks the source up a second time, but finds the entry made above and reads no
            // file.
            out = &GetSprite(path, pixelSize);
            return true;
        } catch (const ContentError& error) {
            // Drawing at this size failed, though the file is good: said each time, as it is not remembered.
            Log::Error("{}", error.what());
            return false;
        }
    }
    Report(source);
    return false;
}

const SpriteInfo& SpriteAtlas::GetInfo(std::string_view path) {
    Source& source = GetSource(path);
    if (!source.error.empty()) throw ContentError(source.error);
    return source.info;
}

bool SpriteAtlas::TryGetInfo(std::string_view path, const SpriteInfo*& out) {
    Source& source = GetSource(path);
    if (!source.error.empty()) {
        Report(source);
        return false;
    }
    out = &source.info;
    return true;
}

void SpriteAtlas::Report(Source& source) {
    if (source.errorLogged) return;
    source.errorLogged = true;
    Log::Error("{}", source.error);
}

int SpriteAtlas::GetSizeStep(float pixels) {
    for (int step : SizeSteps) {
        // A length of 100 gives 128 and exactly 128 stays 128; anything above 1536 falls out of
        // the loop and is drawn at 1536, to be stretched when shown.
        if (pixels <= static_cast<float>(step)) return step;
    }
    return SizeSteps.back();
}

SpriteAtlas::Source& SpriteAtlas::GetSource(std::string_view path) {
    auto found = _sources.find(path);
    if (found != _sources.end()) return found->second;
    // The entry goes in before the reading, so that a failure has a place to be remembered.
    // References to it hold while other sources are added, as map nodes stay put.
    Source& source = _sources.emplace(std::string(path), Source{}).first->second;
    try {
        Read(source, path);
    } catch (const ContentError& error) {
        source.error = error.what();
        // No size will be drawn from a source with an error, so its text need not be kept. `info`
        // may be half filled by now, which is why callers check the error first.
        source.svg.clear();
    }
    return source;
}

void SpriteAtlas::Read(Source& source, std::string_view path) {
    source.relativePath = ContentFile::GetRelativePath(path, ".svg");
    std::string name = ContentFile::GetDisplayName(source.relativePath);
    source.svg = ContentFile::ReadText(source.relativePath);
    // Drawn once at its own size to learn the design size and to prove that the text parses; these
    // pixels are not packed.
    SurfacePointer natural = DrawSvg(source.svg, 0, 0);
    if (!natural) throw ContentError(fmt::format("{}: not an SVG picture ({})", name, IMG_GetError()));
    // Passing this check also means that the picture has at least one pixel, so GetSprite never
    // divides by a zero size.
    if (!Premultiply(*natural, _scratch)) throw ContentError(fmt::format("{}: the picture draws nothing", name));
    source.info.size = {static_cast<float>(natural->w), static_cast<float>(natural->h)};

    std::string borderPath = std::filesystem::path(source.relativePath).replace_extension(".json").generic_string();
    // The border file is optional: without one the border stays zero.
    if (!ContentFile::Exists(borderPath)) return;
    SpriteFile file;
    FieldContext context(ContentFile::GetDisplayName(borderPath), "", "SpriteFile");
    ReadFields(ContentFile::ReadJson(borderPath), file, context);
    glm::vec4 border = file.border;
    // Opposite borders may meet but not overlap: on a 48 wide picture 24 and 24 fit, leaving no
    // middle, while 30 and 20 are refused.
    bool fits = border.x + border.z <= source.info.size.x && border.y + border.w <= source.info.size.y;
    if (glm::any(glm::lessThan(border, glm::vec4(0))) || !fits)
        throw ContentError(fmt::format("{}: the border [{}, {}, {}, {}] does not fit the {}x{} picture",
                                       ContentFile::GetDisplayName(borderPath), border.x, border.y, border.z, border.w,
                                       natural->w, natural->h));
    source.info.border = border;
}

Sprite SpriteAtlas::Rasterise(const Source& source, int longerSide) {
    std::string name = ContentFile::GetDisplayName(source.relativePath);
    // The step bounds both sides and the aspect is kept, so a 100x50 picture at step 128 comes out
    // 128x64, and that is the room it takes on the page.
    SurfacePointer drawn = DrawSvg(source.svg, longerSide, longerSide);
    if (!drawn) throw ContentError(fmt::format("{}: cannot be drawn at {}px ({})", name, longerSide, SDL_GetError()));
    (void)Premultiply(*drawn, _scratch);
    AtlasRegion region = _pages.Add(drawn->w, drawn->h, _scratch);
    return {.page = region.page,
            .uvTopLeft = region.uvTopLeft,
            .uvBottomRight = region.uvBottomRight,
            .pixelSize = region.size,
            .info = source.info};
}

}  // namespace Engine

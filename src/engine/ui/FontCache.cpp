/*
 * Hands out the font at a requested pixel size, opening each size on first demand and keeping it.
 * The file's bytes are read once into memory, and every face is opened from them and draws into
 * the shared pages. A failure to start SDL_ttf or to find the file is remembered as text and
 * thrown only when a face is asked for.
 */
#include "engine/ui/FontCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/render/DrawLists2D.h"

namespace Engine {
namespace {

constexpr std::string_view BesideExecutable = "fonts/Lato-Black.ttf";
constexpr std::string_view SystemCopy = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPointer = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace

FontCache& FontCache::Get() {
    return Application::Get().GetStatic<FontCache>();
}

// The draw lists are fetched first, so that as an older static they outlive the cache that tells them of its pages.
FontCache::FontCache() : _pages(PageSize, Application::TryGet() ? &DrawLists2D::Get() : nullptr) {
    // A failed start does not throw here; the stored message keeps `ReadFont` from touching the
    // disk and makes `GetFace` throw.
    _started = TTF_Init() == 0;
    if (!_started) _error = fmt::format("The text cannot be drawn: {}", TTF_GetError());
}

FontCache::~FontCache() {
    // The faces close their fonts in their destructors, which must happen before TTF_Quit, so they
    // cannot be left to member destruction after this body.
    _faces.clear();
    if (_started) TTF_Quit();
}

FontFace& FontCache::GetFace(int pixelSize) {
    // Clamping comes before the lookup, so sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto found = _faces.find(pixelSize);
    if (found != _faces.end()) return *found->second;
    if (!_read) ReadFont();
    if (!_error.empty()) throw ContentError(_error);

    auto open = [&]() {
        // The stream does not copy the bytes, and SDL_ttf reads glyphs from it later, so
        // `_fontBytes` must stay unchanged while any face is open. The 1 below hands the stream to
        // the font, which closes it.
        SDL_RWops* stream = SDL_RWFromConstMem(_fontBytes.data(), static_cast<int>(_fontBytes.size()));
        FontPointer font(stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr);
        if (!font)
            throw ContentError(
                fmt::format("{}: the font cannot be opened at {}px ({})", BesideExecutable, pixelSize, TTF_GetError()));
        // Light hinting keeps the letters' shapes and spacing as drawn, and both layers hinted alike.
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        TTF_SetFontKerning(font.get(), 1);
        return font;
    };
    FontPointer fill = open();
    FontPointer outline = open();
    int outlineWidth = GetOutlineWidth(pixelSize);
    TTF_SetFontOutline(outline.get(), outlineWidth);
    auto face = std::make_unique<FontFace>(fill.release(), outline.release(), pixelSize, outlineWidth, _pages);
    return *_faces.emplace(pixelSize, std::move(face)).first->second;
}

int FontCache::GetOutlineWidth(int pixelSize) {
    // Size 48 gives 4.8 and so 5 pixels; size 4 gives 0.4, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(pixelSize) * OutlineRatio)));
}

std::filesystem::path FontCache::FindFontFile() {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / BesideExecutable;
        SDL_free(base);
        if (std::filesystem::is_regular_file(beside, error)) return beside;
    }
    std::filesystem::path system(SystemCopy);
    if (std::filesystem::is_regular_file(system, error)) return system;
    return {};
}

void FontCache::ReadFont() {
    // Set first, so the search is made once even when it fails.
    _read = true;
    if (!_error.empty()) return;
    std::filesystem::path path = FindFontFile();
    if (path.empty()) {
        _error = fmt::format("{} is missing beside the game, and the system has no copy", BesideExecutable);
        return;
    }
    std::ifstream file(path, std::ios::binary);
    _fontBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) _error = fmt::format("{} cannot be read", path.filename().string());
    if (_fontBytes.empty()) _error = fmt::format("{} is empty", path.filename().string());
}

}  // namespace Engine

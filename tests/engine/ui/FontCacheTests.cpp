/*
 * Checks the font cache against real glyphs: when they are drawn, what lands in the texture pages,
 * and how metrics, kerning and fallback behave. Each test starts a fresh application, asks the
 * shared cache for a face by pixel size and reads glyphs from it. Measuring a glyph and drawing it
 * are separate steps, and the page version tells when pixels changed. GetCoverage reads a glyph's
 * pixels back from its page.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/ui/FontCache.h"
#include "engine/ui/FontFace.h"
#include "support/fixtures/TestApplication.h"

namespace {

// The sum of the coverage in a glyph image's pixels, and whether all of them are white coverage.
uint64_t GetCoverage(const Engine::GlyphImage& image, bool& white) {
    // The image must have a page; a glyph without pixels, such as the space, has null here.
    const Engine::TexturePage& page = *image.page;
    // Adding 0.5 before the cast rounds to the nearest pixel; a product of 2.9999 would otherwise
    // be cut to 2.
    auto left = static_cast<int>(image.uvTopLeft.x * static_cast<float>(page.width) + 0.5f);
    auto top = static_cast<int>(image.uvTopLeft.y * static_cast<float>(page.height) + 0.5f);
    uint64_t sum = 0;
    white = true;
    for (int y = top; y < top + image.size.y; ++y) {
        for (int x = left; x < left + image.size.x; ++x) {
            uint32_t pixel = page.pixels[static_cast<size_t>(y) * page.width + x];
            uint32_t alpha = pixel >> 24;
            // White coverage repeats the alpha in all four bytes: alpha 0x80 must give 0x80808080.
            // An image with no pixels leaves the flag true, so callers check the sum as well.
            white = white && pixel == (alpha | alpha << 8 | alpha << 16 | alpha << 24);
            sum += alpha;
        }
    }
    return sum;
}

class FontCacheTest : public testing::Test {
protected:
    // Declared before the cache reference because members are built in this order, so the
    // application exists when Get() runs.
    Testing::TestApplication _application;
    Engine::FontCache& _cache = Engine::FontCache::Get();
};

TEST_F(FontCacheTest, DrawingAGlyphPutsBothLayersOnAPageAndBumpsItsVersion) {
    Engine::FontFace& face = _cache.GetFace(40);
    const Engine::Glyph& measured = face.GetGlyph(U'H');
    EXPECT_GT(measured.advance, 20);
    EXPECT_FALSE(measured.drawn);
    EXPECT_EQ(_cache.GetPages().GetPageCount(), 0) << "measuring draws nothing";

    const Engine::Glyph& glyph = face.GetDrawnGlyph(U'H');
    ASSERT_EQ(_cache.GetPages().GetPageCount(), 1);
    const Engine::TexturePage& page = _cache.GetPages().GetPage(0);
    ASSERT_EQ(glyph.fill.page, &page);
    ASSERT_EQ(glyph.outline.page, &page);
    // A copy, since page is a reference whose version moves on with later drawing.
    uint64_t version = page.version;
    bool white = false;
    EXPECT_GT(GetCoverage(glyph.fill, white), 0u);
    EXPECT_TRUE(white);
    EXPECT_GT(GetCoverage(glyph.outline, white), GetCoverage(glyph.fill, white)) << "the outline is the fatter layer";
    // 'H' sits on the baseline and stands about as tall as the capitals: its top is above, its foot at 0.
    EXPECT_NEAR(glyph.fill.offset.y, 29, 2);
    // The offset's y is the top edge above the baseline, so taking the height away gives the foot.
    EXPECT_NEAR(glyph.fill.offset.y - glyph.fill.size.y, 0, 1);
    // The outline reaches the same width beyond the fill on every side.
    int outline = face.GetOutline();
    EXPECT_EQ(outline, Engine::FontCache::GetOutlineWidth(40));
    EXPECT_NEAR(glyph.fill.offset.x - glyph.outline.offset.x, outline, 1);
    EXPECT_NEAR(glyph.outline.offset.y - glyph.fill.offset.y, outline, 1);
    // The size grows on both sides: an outline of 3 would make the layer 6 wider.
    EXPECT_NEAR(glyph.outline.size.x - glyph.fill.size.x, 2 * outline, 2);
    EXPECT_NEAR(glyph.outline.size.y - glyph.fill.size.y, 2 * outline, 2);

    (void)face.GetDrawnGlyph(U'H');
    EXPECT_EQ(page.version, version) << "a glyph is drawn once";
    (void)face.GetDrawnGlyph(U'e');
    EXPECT_GT(page.version, version);
    const Engine::Glyph& space = face.GetDrawnGlyph(U' ');
    EXPECT_EQ(space.fill.page, nullptr);
    EXPECT_GT(space.advance, 0);
}

TEST_F(FontCacheTest, KeepsOneFacePerSizeWithMetricsThatGrowWithIt) {
    EXPECT_EQ(Engine::FontCache::FindFontFile().filename(), "Lato-Black.ttf");
    Engine::FontFace& small = _cache.GetFace(40);
    Engine::FontFace& large = _cache.GetFace(80);
    EXPECT_EQ(&_cache.GetFace(40), &small);
    EXPECT_EQ(large.GetPixelSize(), 80);
    EXPECT_NEAR(large.GetAscent(), 2 * small.GetAscent(), 2);
    EXPECT_LT(small.GetDescent(), 0);
    // The descent is negative, so subtracting it adds the depth below the baseline: 40 and -9
    // would need at least 49.
    EXPECT_GE(small.GetLineSkip(), small.GetAscent() - small.GetDescent());
    EXPECT_EQ(_cache.GetFace(100000).GetPixelSize(), Engine::FontCache::MaxPixelSize);
}

TEST_F(FontCacheTest, ReadsLatinAndCyrillicKernsPairsAndShowsAMissingCharacterAsAQuestionMark) {
    Engine::FontFace& face = _cache.GetFace(40);
    const Engine::Glyph& question = face.GetDrawnGlyph(U'?');
    for (char32_t codepoint : U"AzЖыё9") {
        // Looping over a string literal also visits its terminating zero.
        if (codepoint == 0) continue;
        const Engine::Glyph& glyph = face.GetDrawnGlyph(codepoint);
        SCOPED_TRACE(static_cast<uint32_t>(codepoint));
        ASSERT_NE(glyph.fill.page, nullptr);
        // A character missing from the font would match the question mark in both values, so one
        // difference is enough.
        EXPECT_TRUE(glyph.fill.size != question.fill.size || glyph.advance != question.advance);
    }
    const Engine::Glyph& missing = face.GetDrawnGlyph(U'\U0001F600');
    EXPECT_EQ(missing.advance, question.advance);
    EXPECT_EQ(missing.fill.size, question.fill.size);
    EXPECT_EQ(face.GetDrawnGlyph(U'\t').advance, 0) << "control characters take no room";

    EXPECT_LT(face.GetKerning(U'A', U'V'), 0);
    EXPECT_EQ(face.GetKerning(U'H', U'H'), 0);
}

}  // namespace

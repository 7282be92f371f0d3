/*
 * Composes a mock game screen out of sprites and text and rasterises it on the CPU to a PNG. The
 * drawing functions call Screen, whose methods append meshes to a single draw list, so call order
 * is stacking order: whatever is added later covers what came before. SoftwareCanvas then turns
 * that list into pixels. Coordinates are interface units with y growing upwards, and one scale is
 * used for laying out text, for building sprites and for the final drawing.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/SpriteMesh.h"
#include "engine/ui/TextLayout.h"
#include "support/fixtures/TestApplication.h"

namespace {

using Engine::Alignment;
using Engine::ImageType;
using Engine::Rect;

// Splits 0xRRGGBB into channels from 0 to 1; alpha is passed apart. 0x1F2433 gives 31, 36 and 51,
// each over 255.
glm::vec4 Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

const glm::vec4 Ink = Hex(0x1F2433);
const glm::vec4 White{1, 1, 1, 1};

// A screen of the game's interface drawn as the canvas would draw it: one draw list, element after element.
class Screen {
public:
    static constexpr glm::vec2 Size{1080, 1500};
    // Pixels per interface unit: 1080 by 1500 units become 810 by 1125 pixels.
    static constexpr float Scale = 0.75f;

    void Image(std::string_view path, const Rect& rect, Engine::SpriteMeshSettings settings = {},
               glm::vec4 colour = White) {
        // The writer appends to the shared list, so it can live for one call. A sprite that fails
        // to append fails the test by name, and the rest is still drawn.
        Engine::MeshWriter writer(_list);
        EXPECT_TRUE(Engine::AppendSprite(writer, path, rect, Engine::PackColour(colour), settings, Scale)) << path;
    }
    void Sliced(std::string_view path, const Rect& rect, float borderScale = 1) {
        Image(path, rect, {.type = ImageType::Sliced, .borderScale = borderScale});
    }
    void Fill(const Rect& rect, glm::vec4 colour) {
        Engine::MeshWriter writer(_list);
        writer.AddQuad(rect, Engine::PackColour(colour));
    }
    // Returns the size the text was laid out at.
    float Text(std::string_view text, const Rect& rect, Engine::TextStyle style) {
        // The layout object is reused, so a text is appended to the list before the next call lays
        // out another. Text that doesn't fit its rectangle fails the test.
        _layout.Layout(text, rect, style, Scale);
        EXPECT_TRUE(_layout.Fits()) << text;
        Engine::MeshWriter writer(_list);
        _layout.Append(writer, Engine::PackColour(White), Engine::PackColour(Ink));
        return _layout.GetFontSize();
    }

    [[nodiscard]] const Engine::DrawList2D& GetList() const { return _list; }

private:
    Engine::DrawList2D _list;
    Engine::TextLayout _layout;
};

void DrawGround(Screen& screen) {
    constexpr float Cell = 120;
    // Nine columns fill the width exactly; 1500 / 120 is 12.5, so a thirteenth row runs past the
    // top edge.
    for (float y = 0; y < Screen::Size.y; y += Cell) {
        for (float x = 0; x < Screen::Size.x; x += Cell) {
            bool light = static_cast<int>(x / Cell + y / Cell) % 2 == 0;
            screen.Fill({{x, y}, {Cell, Cell}}, Hex(light ? 0x86C25E : 0x7DB957));
        }
    }
}

void DrawTopBar(Screen& screen) {
    const float top = Screen::Size.y;
    screen.Sliced("sprites/panel", {{12, top - 182}, {1056, 170}});
    // Three counters, each an icon and the longest number the game shows, at one size.
    struct Counter {
        const char* icon;
        const char* value;
        float width;
    };
    const Counter counters[] = {
        {"sprites/coin", "999.99 AA", 310}, {"sprites/pill", "999.99 AA", 310}, {"sprites/banknote", "12.5 K", 250}};
    Engine::TextStyle number{.fontSize = 36, .alignment = Alignment::MiddleLeft};
    float x = 36;
    for (const Counter& counter : counters) {
        // The backdrop starts 44 in, so the 96-wide icon covers its left end; the number starts at
        // 104, clear of the icon.
        screen.Sliced("sprites/progress_back", {{x + 44, top - 126}, {counter.width - 60, 72}}, 1.2f);
        screen.Image(counter.icon, {{x, top - 138}, {96, 96}}, {.preserveAspect = true});
        screen.Text(counter.value, {{x + 104, top - 126}, {counter.width - 110, 72}}, number);
        // x runs 36, 358, 680 and ends at 942, just short of the button at 944. A wider counter
        // would run into it.
        x += counter.width + 12;
    }
    screen.Sliced("sprites/button_go", {{944, top - 150}, {104, 112}}, 0.9f);
    screen.Image("sprites/gear", {{956, top - 128}, {80, 80}});
    // The zone hangs under the bar.
    screen.Sliced("sprites/panel", {{400, top - 250}, {280, 96}}, 0.6f);
    screen.Text("Zone 3", {{400, top - 250}, {280, 84}}, {.fontSize = 40});
}

void DrawPopup(Screen& screen) {
    const Rect panel{{90, 330}, {900, 760}};
    screen.Sliced("sprites/panel", panel, 1.25f);
    screen.Text("Daily chest", {{panel.position.x, 980}, {panel.size.x, 90}}, {.fontSize = 60});
    // The panel's top right corner is at 990, 1090; the button reaches 1010, 1110, so it sticks
    // out by 20 both ways.
    screen.Image("sprites/button_close", {{panel.GetMax().x - 100, panel.GetMax().y - 100}, {120, 120}});
    screen.Text("Привет, командир! Open the chest to collect your coins before the zombies do.",
                {{150, 790}, {780, 170}}, {.fontSize = 36, .lineSpacing = 1.05f});

    // Progress to the next tier, and a cooldown.
    screen.Sliced("sprites/progress_back", {{150, 680}, {600, 72}});
    // The fill lies 8 inside the back: 65% of 600 is 390, less 8 at each end leaves 374.
    screen.Sliced("sprites/progress_fill", {{158, 688}, {600 * 0.65f - 16, 56}});
    screen.Text("65%", {{150, 680}, {600, 72}}, {.fontSize = 36});
    screen.Image("sprites/circle", {{790, 640}, {130, 130}}, {}, Hex(0x1F2433));
    // This disc is 16 smaller and set in by 8, leaving a dark ring; its fill covers 0.7 of the
    // turn from the top.
    screen.Image("sprites/circle", {{798, 648}, {114, 114}},
                 {.type = ImageType::Filled,
                  .fillMethod = Engine::FillMethod::Radial360,
                  .fillOrigin = Engine::FillOrigin::Top,
                  .fillAmount = 0.7f},
                 Hex(0x3FA7F5));
    screen.Text("0:42", {{790, 640}, {130, 130}}, {.fontSize = 30});

    // The buy button with its price, and one that cannot be pressed yet.
    screen.Sliced("sprites/button_go", {{150, 420}, {440, 150}}, 1.3f);
    screen.Image("sprites/coin", {{180, 452}, {84, 84}});
    screen.Text("999.99 AA", {{270, 442}, {300, 104}},
                {.bestFit = true, .minFontSize = 28, .maxFontSize = 60, .alignment = Alignment::MiddleLeft});
    screen.Sliced("sprites/button_disabled", {{620, 420}, {310, 150}}, 1.3f);
    screen.Text("Locked", {{620, 442}, {310, 104}}, {.fontSize = 44});
    // Added last, so it lies over the panel's lower edge and the buy button.
    screen.Image("sprites/hand", {{400, 250}, {200, 200}});
}

void DrawBottomBar(Screen& screen) {
    screen.Sliced("sprites/panel", {{12, 12}, {1056, 230}});
    const char* icons[] = {"sprites/coin", "sprites/pill", "sprites/banknote"};
    for (int i = 0; i < 3; ++i) {
        // Tiles start at 40, 210 and 380, so the last ends at 530, 30 short of the buy button.
        float x = 40 + static_cast<float>(i) * 170;
        screen.Sliced("sprites/button_disabled", {{x, 40}, {150, 170}}, 0.8f);
        screen.Image(icons[i], {{x + 25, 90}, {100, 100}});
        screen.Text("Tier 9", {{x, 40}, {150, 56}}, {.fontSize = 28});
    }
    screen.Sliced("sprites/button_go", {{560, 40}, {480, 170}}, 1.2f);
    screen.Text("Buy unit", {{560, 120}, {480, 70}}, {.fontSize = 48});
    screen.Text("999.99 AA", {{560, 56}, {480, 60}}, {.bestFit = true, .minFontSize = 28, .maxFontSize = 40});
}

// Draws the game's first interface on the CPU and writes it out as ui-preview.png in the temporary folder, to be
// looked at; checks only that everything drew and that readable text stayed readable.
TEST(UiPreview, DrawsTheHudAndAPopupWithTheGamesSpritesAndOutlinedText) {
    // The sprites come from the real content folder, found from this source file's path.
    Testing::TestApplication application(std::filesystem::path(__FILE__).parent_path() / "../../../content");
    Screen screen;
    DrawGround(screen);
    // The popup dims the field, not the bars.
    screen.Fill({{0, 0}, Screen::Size}, Hex(0x1F2433, 0.45f));
    DrawTopBar(screen);
    DrawBottomBar(screen);
    DrawPopup(screen);

    glm::ivec2 pixels = glm::ivec2(Screen::Size * Screen::Scale);
    Testing::SoftwareCanvas canvas(pixels.x, pixels.y, {0, 0, 0, 1});
    canvas.Draw(screen.GetList(), Screen::Scale);
    std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "ui-preview.png";
    canvas.SavePng(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    // Errors logged while drawing fail the test too, even if the picture was written.
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

}  // namespace

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/PackedColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// What the head-up display promises the player wherever it is shown, checked on a display made from its template:
// every text is readable and fits, every button is a comfortable target, the bars keep to their heights and stay on
// the screen, and no two buttons cover each other. Rectangles are in screen pixels from the bottom left.
namespace Gameplay::Testing {

struct HudLimits {
    static constexpr float MinFontSize = 28;
    static constexpr float MinTouchTarget = 88;
    static constexpr float MaxTopBarHeight = 200;
    static constexpr float MaxBottomBarHeight = 250;
};

inline Engine::Rect GetScreenRect(const Engine::SceneObject& object) {
    std::array<glm::vec3, 4> corners;
    object.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return Engine::Rect::FromMinMax(glm::vec2(corners[0]), glm::vec2(corners[2]));
}

inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.GetMin().x < b.GetMax().x && b.GetMin().x < a.GetMax().x && a.GetMin().y < b.GetMax().y &&
           b.GetMin().y < a.GetMax().y;
}

// The active objects below `root` that carry a `T`, with their paths.
template <class T>
void Collect(const Engine::SceneObject& root, const std::string& path, std::vector<std::pair<std::string, T*>>& out) {
    if (!root.IsActiveInHierarchy()) return;
    if (T* found = root.GetComponent<T>()) out.emplace_back(path, found);
    for (const auto& child : root.GetChildren()) Collect(*child, path + "/" + child->GetName(), out);
}

inline void ExpectReadableTexts(const Engine::SceneObject& hud) {
    std::vector<std::pair<std::string, Engine::Text*>> texts;
    Collect(hud, hud.GetName(), texts);
    EXPECT_GE(texts.size(), 10u);
    for (const auto& [path, text] : texts) {
        EXPECT_TRUE(text->Fits()) << path << " \"" << text->GetText() << "\"";
        EXPECT_GE(text->GetDrawnFontSize(), HudLimits::MinFontSize) << path << " \"" << text->GetText() << "\"";
    }
}

inline void ExpectComfortableButtons(const Engine::SceneObject& hud, glm::vec2 screen) {
    std::vector<std::pair<std::string, Engine::Button*>> buttons;
    Collect(hud, hud.GetName(), buttons);
    EXPECT_EQ(buttons.size(), 4u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [path, button] = buttons[i];
        Engine::Rect rect = GetScreenRect(button->GetObject());
        EXPECT_GE(rect.size.x, HudLimits::MinTouchTarget) << path;
        EXPECT_GE(rect.size.y, HudLimits::MinTouchTarget) << path;
        EXPECT_GE(rect.GetMin().x, 0) << path;
        EXPECT_GE(rect.GetMin().y, 0) << path;
        EXPECT_LE(rect.GetMax().x, screen.x) << path;
        EXPECT_LE(rect.GetMax().y, screen.y) << path;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(rect, GetScreenRect(buttons[j].second->GetObject())))
                << path << " and " << buttons[j].first;
    }
}

inline void ExpectBarsInTheirBands(const Engine::SceneObject& hud, glm::vec2 screen) {
    Engine::Rect top = GetScreenRect(*hud.FindChild("SafeArea/TopBar"));
    Engine::Rect bottom = GetScreenRect(*hud.FindChild("SafeArea/BottomBar"));
    EXPECT_LE(top.size.y, HudLimits::MaxTopBarHeight);
    EXPECT_NEAR(top.GetMax().y, screen.y, 0.5f) << "the top bar hangs from the top of the screen";
    EXPECT_LE(bottom.size.y, HudLimits::MaxBottomBarHeight);
    EXPECT_NEAR(bottom.GetMin().y, 0, 0.5f) << "the bottom bar stands on the bottom of the screen";
    EXPECT_NEAR(top.size.x, screen.x, 0.5f);
    EXPECT_NEAR(bottom.size.x, screen.x, 0.5f);
}

// The face colour of the buy button, beside its price and under no text: green while it can be pressed, grey not.
inline glm::vec4 GetBuyButtonFace(const Engine::SceneObject& hud, const std::vector<uint32_t>& pixels, int width,
                                  int height) {
    Engine::Rect buy = GetScreenRect(*hud.FindChild("SafeArea/BottomBar/BuyUnitButton"));
    int x = static_cast<int>(buy.GetMax().x) - 10;
    int y = static_cast<int>(buy.GetCenter().y);
    return Engine::UnpackColor(pixels[static_cast<size_t>(height - 1 - y) * width + x]);
}

}  // namespace Gameplay::Testing

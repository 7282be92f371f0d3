// The head office's widget set drawn in the real game and saved as pictures to look at: at the start of the first
// level with a cycle waiting, with every number at its widest and everything affordable, and at the top tier once
// automated. Each time the checks read what a player would notice: texts that do not fit or are too small, buttons
// too small to hit or on top of each other, widgets over the cells beside or above the bus where units stand, and
// the buttons' faces in their colours.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "HeadOfficeFixture.h"
#include "data/cards/CardsController.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/enums/CardType.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/host/HostErrors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "field/mines/MineState.h"
#include "framework/numbers/BigInteger.h"

namespace Gameplay::Testing {
namespace {

constexpr float MinFontSize = 28;
constexpr float MinTouchTarget = 88;
constexpr float BottomBarHeight = 250;
constexpr float CellWidth = 112;
// The world canvas's texts are laid out in pixels and scaled down to cells.
constexpr float PixelsPerCanvasUnit = 112.5f;
constexpr const char* Widest = "999.99 AA";

class HeadOfficePictureTests : public HeadOfficeFixture {
protected:
    // Draws the frame; false when there is no display to draw with.
    bool Capture(const std::string& name) {
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("gridfront-" + name + ".png");
        try {
            driver.Shoot(path);
        } catch (const Engine::NoDisplayError& error) {
            _skipReason = error.what();
            return false;
        } catch (const Engine::NoGraphicsContextError& error) {
            _skipReason = error.what();
            return false;
        }
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (!loaded) throw std::runtime_error(IMG_GetError());
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        _pixels.assign(static_cast<const uint8_t*>(picture->pixels),
                       static_cast<const uint8_t*>(picture->pixels) + picture->h * picture->pitch);
        _pitch = picture->pitch;
        _height = picture->h;
        SDL_FreeSurface(picture);
        return true;
    }
    // A pixel of the last picture, in screen pixels from the bottom left, 0..1 a channel.
    [[nodiscard]] glm::vec3 At(glm::vec2 point) const {
        const uint8_t* pixel = _pixels.data() + static_cast<size_t>(_height - 1 - static_cast<int>(point.y)) * _pitch +
                               static_cast<size_t>(point.x) * 4;
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
    // The colour of a button's face beside its right edge, where nothing is drawn on it.
    [[nodiscard]] glm::vec3 FaceOf(const std::string& button) {
        Engine::Rect rect = OnScreen(Part(button));
        return At({rect.GetMax().x - 12, rect.GetCenter().y + 8});
    }

    void ExpectReadableTexts() {
        std::vector<std::pair<std::string, Engine::Text*>> texts;
        Collect(Widgets(), "", texts);
        EXPECT_GE(texts.size(), 4u);
        for (const auto& [path, text] : texts) {
            if (text->GetText().empty()) continue;
            EXPECT_TRUE(text->Fits()) << path << " \"" << text->GetText() << "\"";
            float pixels = text->GetDrawnFontSize() * text->GetTransform().GetLossyScale().y * PixelsPerCanvasUnit;
            EXPECT_GE(pixels, MinFontSize) << path << " \"" << text->GetText() << "\"";
        }
    }

    // Every part keeps to the bus: within its columns, under the top of its body (the upper back edge of the box
    // that takes its taps; the cells behind it are hidden by the bus itself up to there) and above the bottom bar.
    // The buttons shown are big enough to hit and apart.
    void ExpectKeptToTheBus() {
        ::Testing::FieldPointer pointer(driver);
        float left = pointer.GetScreenPoint({2, 3}).x - CellWidth / 2;
        float right = pointer.GetScreenPoint({6, 3}).x + CellWidth / 2;
        auto& body = *HeadOfficeObject().GetComponent<Engine::BoxCollider>();
        glm::vec3 backTop = body.GetCenter() + glm::vec3(0, 0.5f, 0.5f) * body.GetSize();
        float top =
            Engine::Camera::GetMain()->WorldToScreenPoint(HeadOfficeObject().GetTransform().TransformPoint(backTop)).y;
        std::vector<std::pair<std::string, Engine::Rect>> buttons;
        for (const auto& child : Widgets().GetChildren()) {
            if (!child->IsActiveSelf()) continue;
            Engine::Rect rect = OnScreen(*child);
            const std::string& name = child->GetName();
            EXPECT_GE(rect.GetMin().x, left) << name;
            EXPECT_LE(rect.GetMax().x, right) << name;
            EXPECT_LE(rect.GetMax().y, top) << name;
            EXPECT_GE(rect.GetMin().y, BottomBarHeight) << name;
            if (!child->GetComponent<Engine::Button>()) continue;
            EXPECT_GE(rect.size.x, MinTouchTarget) << name;
            EXPECT_GE(rect.size.y, MinTouchTarget) << name;
            for (const auto& [other, otherRect] : buttons) {
                bool apart = rect.GetMin().x >= otherRect.GetMax().x || otherRect.GetMin().x >= rect.GetMax().x ||
                             rect.GetMin().y >= otherRect.GetMax().y || otherRect.GetMin().y >= rect.GetMax().y;
                EXPECT_TRUE(apart) << name << " and " << other;
            }
            buttons.emplace_back(name, rect);
        }
    }

    void SetText(const std::string& path, const std::string& text) { PartOf<Engine::Text>(path).SetText(text); }

    std::string _skipReason;

private:
    template <class T>
    static void Collect(const Engine::SceneObject& root, const std::string& path,
                        std::vector<std::pair<std::string, T*>>& out) {
        if (!root.IsActiveInHierarchy()) return;
        if (T* found = root.GetComponent<T>()) out.emplace_back(path, found);
        for (const auto& child : root.GetChildren()) Collect(*child, path + "/" + child->GetName(), out);
    }

    std::vector<uint8_t> _pixels;
    int _pitch = 0;
    int _height = 0;
};

[[nodiscard]] bool IsGreen(glm::vec3 colour) {
    return colour.g > colour.r + 0.2f && colour.g > colour.b + 0.2f;
}
[[nodiscard]] bool IsGold(glm::vec3 colour) {
    return colour.r > 0.8f && colour.g > 0.55f && colour.b < 0.4f;
}
[[nodiscard]] bool IsGrey(glm::vec3 colour) {
    return std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}) < 0.12f;
}

TEST_F(HeadOfficePictureTests, TheBusControlsReadWellKeepToTheBusAndShowTheirStates) {
    // The start of the first level: a cycle waits, the five coins buy no tier, automation is out of reach.
    driver.Wait(Bus().GetMiningDuration() + 0.1);
    ASSERT_TRUE(IsShown("Collect"));
    if (!Capture("head-office")) GTEST_SKIP() << _skipReason;
    ExpectReadableTexts();
    ExpectKeptToTheBus();
    EXPECT_TRUE(IsGold(FaceOf("Collect"))) << ::testing::PrintToString(FaceOf("Collect"));
    EXPECT_TRUE(IsGrey(FaceOf("Upgrade"))) << "nothing to buy: " << ::testing::PrintToString(FaceOf("Upgrade"));

    // The widest numbers, with every tier and the automation affordable.
    Brennic::BigInteger coins;
    ASSERT_TRUE(Brennic::TryParseDecimal("999990000000000000", coins));
    Get<SoftCurrencySystem>().Add(coins);
    Get<CardsController>().AddCards(CardType::Shelter, 2);
    Get<UpgradeCurrencySystem>().Add(15);
    driver.RunFrames(1);
    EXPECT_TRUE(IsPressable("Upgrade"));
    SetText("Upgrade/Tiers", "+99");
    SetText("Upgrade/Cost", Widest);
    SetText("Income/Value", Widest);
    SetText("Spawn/Time", "2m 59s");
    SetText("Spawn/Badge/Tier", "99");
    SetText("Collect/Caption", "COLLECT");
    driver.RunFrames(1);
    ASSERT_TRUE(Capture("head-office-widest"));
    ExpectReadableTexts();
    ExpectKeptToTheBus();
    EXPECT_TRUE(IsGreen(FaceOf("Upgrade"))) << ::testing::PrintToString(FaceOf("Upgrade"));

    // The top tier, automated: nothing waits, nothing is for sale.
    BusEntity().SetTier(Get<MineBalanceSettings>().maxTier);
    Bus().GetState()->SetAutomated(true);
    driver.RunFrames(1);
    EXPECT_FALSE(IsShown("Collect"));
    ASSERT_TRUE(Capture("head-office-max"));
    ExpectReadableTexts();
    ExpectKeptToTheBus();
    EXPECT_TRUE(IsGrey(FaceOf("Upgrade"))) << ::testing::PrintToString(FaceOf("Upgrade"));
}

}  // namespace
}  // namespace Gameplay::Testing

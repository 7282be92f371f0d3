/*
 * Builds a small popup screen out of JSON held in this header, drives it with pointer and back
 * events, and reads it back by index. The constructor writes the settings, sprites and templates
 * into the test's content. Start has to follow it, because it loads those files, binds the
 * services over them and puts the popups into the game scene. From then on a service is reached
 * through the scene's container and a view through the view manager by popup name. Input is only
 * queued when pushed, so the helpers that push it also run the frames that handle it.
 */
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "data/content/CardElementSettings.h"
#include "data/content/CardsVisualizationSettings.h"
#include "data/content/ContainerVisualizationSettings.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/HardToUpgradeCurrencyConverter.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "data/settings/CardsSettings.h"
#include "data/settings/ChestsSettings.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/views/UiPopup.h"
#include "engine/views/ViewManager.h"
#include "framework/events/GlobalEventsSystem.h"
#include "framework/resources/PrefsResource.h"
#include "loop/launch/GameLaunch.h"
#include "support/game/GameRunFixture.h"
#include "ui/cards/CardCustomFactory.h"
#include "ui/cards/CardElement.h"
#include "ui/cards/CardParams.h"
#include "ui/popups/CardPopup.h"
#include "ui/popups/NotEnoughHardCurrencyPopup.h"
#include "ui/popups/NotEnoughUpgradeCurrencyPopup.h"
#include "ui/popups/ShopContainerPopup.h"
#include "ui/windows/CurrentUiWindow.h"
#include "utilities/assets/AssetLoader.h"

// The card and purchase popups over the game's services, with content of the tests' own: four cards (one of each
// usage), two tiers above the first, a tile that shows its card, and popups with as many labels, images and buttons
// as the game's, each a plain object, so that what the code sets can be read back by index. The popups are the
// game's services, resolvable here as themselves.
namespace Gameplay::Testing {

// A card tile with every part that the tile fills.
inline constexpr std::string_view TestCardTile = R"({"name": "Tile",
    "components": [{"type": "RectTransform", "sizeDelta": [300, 420]},
                   {"type": "CardElement", "openReviewButton": "Review", "usageTypeText": "Usage",
                    "managerImage": "Portrait", "placeTypeIcon": "Place", "foundParent": "Found",
                    "tierText": "Found/Tier", "cardsProgressor": "Found/Bar", "cardsCountText": "Found/Bar/Count",
                    "stateIcon": "Found/State", "notFoundParent": "NotFound", "closeParent": "Closed",
                    "zoneIndex": "Closed/Zone", "maxLevelLabelObject": "Found/Max"}],
    "children": [
        {"name": "Review", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Usage", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Portrait", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Place", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Found", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Tier", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "ProgressBar", "fill": "Found/Bar/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                          {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
            {"name": "State", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Max", "components": [{"type": "RectTransform"}]}]},
        {"name": "NotFound", "components": [{"type": "RectTransform"}]},
        {"name": "Closed", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Zone", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// A picture for every sprite the tests' rows name.
inline constexpr std::string_view TestSprite =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#888"/></svg>)";

// The rows that the tile and the popups look up, for the tests' four cards.
inline constexpr std::string_view TestCardsSettings = R"({"_elements": [
    {"CardName": "Water", "CardType": "Water", "UsageType": "Income", "PlaceType": "WaterFactory",
     "RareType": "Uncommon", "OpensAtLevel": 0},
    {"CardName": "PowerPlant", "CardType": "PowerPlant", "UsageType": "Speed", "PlaceType": "ShelterAndFactories",
     "RareType": "Rare", "OpensAtLevel": 0},
    {"CardName": "CharactersTime", "CardType": "CharactersTime", "UsageType": "Time", "PlaceType": "Units",
     "RareType": "Epic", "OpensAtLevel": 0},
    {"CardName": "CharactersLimit", "CardType": "CharactersLimit", "UsageType": "Limit", "PlaceType": "Units",
     "RareType": "Common", "OpensAtLevel": 0}]})";

// Each rarity has the same needs: 2 cards and 20 of the upgrade currency in the row of tier 1, 4
// cards and 40 in that of tier 2. Only the Uncommon multiplier of tier 2 differs, and Water is the
// one Uncommon card, so 1500000 can come from no other card. The three effect lists cover tiers 0
// to 2 as well; a new tier needs a row in every list. The first key names the cards' settings by
// content path, so that file has to be written too.
inline constexpr std::string_view TestCardsBalanceSettings = R"({"_cardsSettings": "Settings/CardsSettings",
    "_elements": [
        {"RareType": "Common", "Settings": [{"Tier": 0, "Multiplier": 1}, {"Tier": 1, "Multiplier": 2,
         "CardsNeeded": 2, "UpgradeCurrencyNeeded": 20}, {"Tier": 2, "Multiplier": 3, "CardsNeeded": 4,
         "UpgradeCurrencyNeeded": 40}]},
        {"RareType": "Uncommon", "Settings": [{"Tier": 0, "Multiplier": 1}, {"Tier": 1, "Multiplier": 2,
         "CardsNeeded": 2, "UpgradeCurrencyNeeded": 20}, {"Tier": 2, "Multiplier": 1500000, "CardsNeeded": 4,
         "UpgradeCurrencyNeeded": 40}]},
        {"RareType": "Rare", "Settings": [{"Tier": 0, "Multiplier": 1}, {"Tier": 1, "Multiplier": 2,
         "CardsNeeded": 2, "UpgradeCurrencyNeeded": 20}, {"Tier": 2, "Multiplier": 3, "CardsNeeded": 4,
         "UpgradeCurrencyNeeded": 40}]},
        {"RareType": "Epic", "Settings": [{"Tier": 0, "Multiplier": 1}, {"Tier": 1, "Multiplier": 2,
         "CardsNeeded": 2, "UpgradeCurrencyNeeded": 20}, {"Tier": 2, "Multiplier": 3, "CardsNeeded": 4,
         "UpgradeCurrencyNeeded": 40}]}],
    "_miningSpeedElements": [{"Tier": 0, "Decreasing": 0}, {"Tier": 1, "Decreasing": 10},
                             {"Tier": 2, "Decreasing": 25}],
    "_unitSpawnSpeedElements": [{"Tier": 0, "ReducingMinutes": 0}, {"Tier": 1, "ReducingMinutes": 5},
                                {"Tier": 2, "ReducingMinutes": 12}],
    "_unitLimitsElements": [{"Tier": 0, "Units": 0}, {"Tier": 1, "Units": 1}, {"Tier": 2, "Units": 3}]})";

// Every card type has a row in each of the three text lists, and each text differs from the others
// in its list, so a label shows which card it was filled for. All four rarities name the same tile
// template, so the tile's structure does not depend on the card. The two colours are pure green
// and pure red, which a test can tell apart by exact comparison.
inline constexpr std::string_view TestCardsVisualizationSettings = R"({
    "_namesForView": [{"Type": "Water", "Description": "Deep Well"}, {"Type": "PowerPlant", "Description": "Plant"},
                      {"Type": "CharactersTime", "Description": "Radio"},
                      {"Type": "CharactersLimit", "Description": "Barracks"}],
    "_longDescriptions": [{"Type": "Water", "Description": "A well."}, {"Type": "PowerPlant", "Description": "Power."},
                          {"Type": "CharactersTime", "Description": "Calls."},
                          {"Type": "CharactersLimit", "Description": "Bunks."}],
    "_effectDescriptions": [{"Type": "Water", "Description": "Water output"},
                            {"Type": "PowerPlant", "Description": "Speed"},
                            {"Type": "CharactersTime", "Description": "Time"},
                            {"Type": "CharactersLimit", "Description": "Fighters"}],
    "_raredCardElements": [{"RareType": "Common", "CardTemplate": "templates/Tile"},
                           {"RareType": "Uncommon", "CardTemplate": "templates/Tile"},
                           {"RareType": "Rare", "CardTemplate": "templates/Tile"},
                           {"RareType": "Epic", "CardTemplate": "templates/Tile"}],
    "EnoughColor": [0, 1, 0, 1], "NotEnoughColor": [1, 0, 0, 1]})";

// Two of the four cards stand at Units, so three place icons are enough. Each sprite path here
// must have its name in the list that the fixture's constructor writes out, or the icon would have
// no file behind it.
inline constexpr std::string_view TestCardElementSettings = R"({
    "_managerIcons": [{"Type": "Water", "Icon": "sprites/card_water"},
                      {"Type": "PowerPlant", "Icon": "sprites/card_power_plant"},
                      {"Type": "CharactersTime", "Icon": "sprites/card_characters_time"},
                      {"Type": "CharactersLimit", "Icon": "sprites/card_characters_limit"}],
    "_placeIcons": [{"PlaceType": "WaterFactory", "Icon": "sprites/place_water"},
                    {"PlaceType": "ShelterAndFactories", "Icon": "sprites/place_shelter_and_factories"},
                    {"PlaceType": "Units", "Icon": "sprites/place_units"}],
    "ThereAreCardsIcon": "sprites/cards_enough", "NoCardsIcon": "sprites/cards_short"})";

// Chest2 has a Common slot of 1..3 and no Rare one; Chest5 a range of 2..2.
inline constexpr std::string_view TestChestsSettings = R"({"_elements": [
    {"Type": "Chest2", "UpgradeCurrencyCount": {"x": 15, "y": 25},
     "Cards": [{"CardType": "Common", "Count": {"x": 1, "y": 3}}, {"CardType": "Common", "Count": {"x": 5, "y": 6}},
               {"CardType": "Uncommon", "Count": {"x": 1, "y": 2}}]},
    {"Type": "Chest5", "UpgradeCurrencyCount": {"x": 100, "y": 150},
     "Cards": [{"CardType": "Common", "Count": {"x": 6, "y": 9}}, {"CardType": "Uncommon", "Count": {"x": 4, "y": 6}},
               {"CardType": "Rare", "Count": {"x": 3, "y": 4}}, {"CardType": "Epic", "Count": {"x": 2, "y": 2}}]}]})";

// The chest types are the two that the chests' settings define, and each has a row in all three
// lists. A chest added there needs its rows here and its sprite among those the constructor
// writes.
inline constexpr std::string_view TestContainerVisualizationSettings = R"({
    "_spritesForGiving": [{"Type": "Chest2", "Sprite": "sprites/chest_2"}, {"Type": "Chest5", "Sprite": "sprites/chest_5"}],
    "_spritesForPopup": [{"Type": "Chest2", "Sprite": "sprites/chest_2"}, {"Type": "Chest5", "Sprite": "sprites/chest_5"}],
    "_descriptions": [{"Type": "Chest2", "Description": "Field Crate"}, {"Type": "Chest5", "Description": "Vault"}]})";

// A derived test calls Start itself, in SetUp or in the test body, which leaves it room to write
// or replace content first. The helpers that look up services or popups have nothing to find
// before that call.
class PopupsFixture : public GameRunFixture {
protected:
    // Everything is written here rather than in Start, since Start reads the settings while it
    // binds them and loads the popups' template straight after.
    PopupsFixture() {
        Engine::ContentTypes& types = _app.Get().GetStatic<Engine::ContentTypes>();
        RegisterGameContent(types);
        // The tile template names this component type, so the type has to be known before the
        // template is loaded. The check keeps it from being registered a second time when the
        // game's own registration already includes it.
        if (!types.FindComponent("CardElement")) types.RegisterComponent<CardElement>("CardElement");
        WriteContent("Settings/RewardsSystemSettings.json", R"({"rewards": [
            {"name": "UpgradeCurrency", "resourceType": "UpgradeCurrency", "sprite": "sprites/pill"}]})");
        // The cards' visualization settings refer to this file as templates/Tile, without the
        // extension; renaming it means changing all four rarity rows.
        WriteContent("templates/Tile.json", TestCardTile);
        // The eleven names are four cards, three places, two card states and two chests, matching
        // the sprite paths in the icon and chest settings above.
        for (const char* sprite :
             {"card_water", "card_power_plant", "card_characters_time", "card_characters_limit", "place_water",
              "place_shelter_and_factories", "place_units", "cards_enough", "cards_short", "chest_2", "chest_5"})
            WriteContent(fmt::format("sprites/{}.svg", sprite), TestSprite);
        WriteContent("Settings/CardsSettings.json", TestCardsSettings);
        WriteContent("Settings/CardsBalanceSettings.json", TestCardsBalanceSettings);
        WriteContent("Settings/CardsVisualizationSettings.json", TestCardsVisualizationSettings);
        WriteContent("Settings/CardElementSettings.json", TestCardElementSettings);
        WriteContent("Settings/ChestsSettings.json", TestChestsSettings);
        WriteContent("Settings/ContainerVisualizationSettings.json", TestContainerVisualizationSettings);
        // The template is generated from the popups' name constants, so a renamed popup is still
        // found by the helpers without any text here being changed.
        WriteContent("templates/Popups.json", BuildPopupsTemplate());
    }

    // The popups come with the game scene, before its container starts them.
    void Start() {
        // The settings are bound first as ready instances, then the services and popups that are
        // made over them. A popup that gains a new dependency needs a binding in this list, or
        // resolving it fails in every test of this fixture.
        StartRun([](Engine::Container& c) {
            BindAssetInstance<CardsSettings>(c);
            BindAssetInstance<CardsBalanceSettings>(c);
            BindAssetInstance<CardsVisualizationSettings>(c);
            BindAssetInstance<CardElementSettings>(c);
            BindAssetInstance<ChestsSettings>(c);
            BindAssetInstance<ContainerVisualizationSettings>(c);
            // The container is bound as an instance of itself, so that an object it builds can ask
            // for the container as a dependency.
            c.BindInstance(c).AsSelf();
            c.Bind<Utilities::AssetLoader>().AsSelf();
            c.Bind<UpgradeCurrencySystem>().AsSelf();
            c.Bind<HardCurrencySystem>().AsSelf();
            c.Bind<HardToUpgradeCurrencyConverter>().AsSelf();
            c.Bind<CardsController>().AsSelf();
            c.Bind<ChestController>().AsSelf();
            c.Bind<CurrentUiWindow>().AsSelf().As<Engine::IInitializable>();
            c.BindFactory<CardElement, CardParams, CardCustomFactory>();
            // The popups are eager because tests raise events without resolving a popup first. One
            // made only on request would not exist yet when its event came, and nothing would
            // open.
            c.Bind<CardPopup>().AsSelf().As<Engine::IInitializable>().Eager();
            c.Bind<NotEnoughHardCurrencyPopup>().AsSelf().As<Engine::IInitializable>().Eager();
            c.Bind<NotEnoughUpgradeCurrencyPopup>().AsSelf().As<Engine::IInitializable>().Eager();
            c.Bind<ShopContainerPopup>().AsSelf().As<Engine::IInitializable>().Eager();
        });
        // The views are put in place before any of the frames below run, so that the popup
        // services find their views by name when the container initializes them. Running frames
        // first would start the services over an empty scene.
        auto popups = _app.Get().GetStatic<Engine::Assets>().LoadNow<Engine::Template>("templates/Popups");
        (void)Engine::Instantiate(*popups, GetGameScene());
        // Resources kept in preferences hold back their first event for a fixed number of frames.
        // Running one frame more than that leaves the event behind, so it cannot arrive in the
        // middle of a test and be taken for a result of the test's own steps.
        _app.RunFrames(Brennic::PrefsResource<int>::FirstEventDelayFrames + 1);
        // This comes after the frames above because an event reaches only those who have already
        // subscribed, and services that subscribe on initialization have done so by now.
        Get<Brennic::GlobalEventsSystem>().Invoke(Brennic::GlobalEventType::ReturnToMain);
    }

    // The container is looked up anew on each call and nothing is checked for null, so this is
    // valid only after Start and only for types that the run has bound.
    template <class T>
    [[nodiscard]] T& Get() {
        return GetGameScene().FindObject("GameSystems")->GetComponent<Engine::Container>()->Resolve<T>();
    }
    // A missing popup becomes an exception that carries its name, which the test framework reports
    // as a failure of that test, instead of a null dereference that would end the whole run. The
    // readers below and Press all go through here, so a mistyped name shows up the same way in
    // each.
    [[nodiscard]] static Engine::UiPopup& Popup(std::string_view name) {
        Engine::UiPopup* popup = Engine::ViewManager::Get().FindPopup(name);
        if (!popup) throw std::runtime_error("no popup " + std::string(name));
        return *popup;
    }
    // The search has to include the label object itself, since the labels of MakePopup carry their
    // text directly and have no children. The text is read whether or not the popup is open, so a
    // test that cares about visibility must check that separately.
    [[nodiscard]] static std::string Label(std::string_view popup, int index) {
        return Popup(popup).GetLabel(index).GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    // The colour comes back as red, green, blue and alpha, in the order the settings use, so a
    // label with enough of something compares equal to (0, 1, 0, 1).
    [[nodiscard]] static glm::vec4 LabelColour(std::string_view popup, int index) {
        return Popup(popup).GetLabel(index).GetComponentInChildren<Engine::Text>(true)->GetColour();
    }
    // This reads the object's own switch and not its parents', so a label can count as shown while
    // its popup is closed. The same holds for the image and button checks below; whether the popup
    // itself is open has to be asked of the popup.
    [[nodiscard]] static bool LabelShown(std::string_view popup, int index) {
        return Popup(popup).GetLabel(index).IsActiveSelf();
    }
    [[nodiscard]] static bool ImageShown(std::string_view popup, int index) {
        return Popup(popup).GetImage(index).IsActiveSelf();
    }
    [[nodiscard]] static bool ButtonShown(std::string_view popup, int index) {
        return Popup(popup).GetButton(index).IsActiveSelf();
    }
    // Taps the popup's button as the player's finger would, in the middle of it: a press and a release frame.
    void Press(std::string_view popup, int index) {
        std::array<glm::vec3, 4> corners;
        Engine::RectTransform::Of(Popup(popup).GetButton(index)).GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so half their sum is the middle: (90, 600) and
        // (990, 720) give (540, 660). The world position is passed on as the pointer position,
        // which relies on a canvas whose world units are screen units.
        glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Press, .position = centre});
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Release, .position = centre});
        _app.RunFrames(2);
    }
    // A back event has no release to pair with, so one frame is enough to deliver it. It acts on
    // the popup through its back button index, which MakePopup sets to 0; the closing animation
    // still needs Settle afterwards.
    void PressBack() {
        Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Back});
        _app.RunFrames(1);
    }
    // The wait stops at the first frame that shows the popup and gives up after 120, so a popup
    // that never opens fails the test instead of hanging it. The assertion returns from this
    // helper only, and the calling test goes on to its next line.
    void RunUntilShown(std::string_view name) {
        for (int frame = 0; frame < 120 && !Popup(name).IsShown(); ++frame) _app.RunFrames(1);
        ASSERT_TRUE(Popup(name).IsShown()) << name;
    }
    // Frames enough for every show and hide to end, and for the listings of hidden popups to go.
    void Settle() { _app.RunSeconds(1.5); }

    // The reference is to the live list in the record of windows, so its contents change as frames
    // run; a test that wants to compare before and after has to copy it.
    [[nodiscard]] const std::vector<std::string>& Listed() { return Get<CurrentUiWindow>().GetPopups(); }

private:
    // The asset is dereferenced at once, while the container is being filled, so the content file
    // of each type bound this way must already be written and readable by then.
    template <class T>
    static void BindAssetInstance(Engine::Container& c) {
        c.BindInstance(*T::GetInstance()).AsSelf();
    }

    // A popup of the game's name whose lists hold `labels`, `images` and `buttons` objects, one under the other;
    // every button is 120 high and 900 wide, so a tap finds it, and button 0 answers the back button.
    static nlohmann::json MakePopup(std::string_view name, int labels, int images, int buttons) {
        // The horizontal position is fixed at 0, so all parts of a popup stand in one column and
        // only their height has to be chosen to keep them apart.
        auto rect = [](float y, float width, float height) {
            return nlohmann::json{
                {"type", "RectTransform"}, {"anchoredPosition", {0, y}}, {"sizeDelta", {width, height}}};
        };
        nlohmann::json children = nlohmann::json::array();
        // The lists are created as empty arrays because a default JSON value is null. The
        // banknotes notice has no labels and no images, so its loops add nothing, and without this
        // those two keys would be written as null instead of an empty list.
        nlohmann::json labelPaths = nlohmann::json::array(), imagePaths = nlohmann::json::array(),
                       buttonPaths = nlohmann::json::array();
        // Labels are 36 high and 40 apart, so they never touch: label 0 is centred at 900 and
        // label 8, the last of the card popup, at 580. The path is stored in the same pass as the
        // object, which keeps the index in the popup's list equal to the number in the name.
        for (int i = 0; i < labels; ++i) {
            children.push_back({{"name", fmt::format("Label{}", i)},
                                {"components", {rect(900 - 40.0f * i, 600, 36), {{"type", "Text"}}}}});
            labelPaths.push_back(fmt::format("Panel/Label{}", i));
        }
        // Images start at 400, below the labels, and go down by 60. With up to twelve labels the
        // last one ends at 442, still above the top of image 0 at 420; a thirteenth would overlap
        // it.
        for (int i = 0; i < images; ++i) {
            children.push_back({{"name", fmt::format("Image{}", i)},
                                {"components", {rect(400 - 60.0f * i, 300, 40), {{"type", "Image"}}}}});
            imagePaths.push_back(fmt::format("Panel/Image{}", i));
        }
        // Buttons are 160 apart and 120 high, which leaves a gap of 40, so a tap in the middle of
        // one cannot land on its neighbour. The panel ends at -950: button 3 would reach down to
        // -840 and still fit, while button 4 would reach -1000 and stick out.
        for (int i = 0; i < buttons; ++i) {
            children.push_back(
                {{"name", fmt::format("Button{}", i)},
                 {"components", {rect(-300 - 160.0f * i, 900, 120), {{"type", "Image"}}, {{"type", "Button"}}}},
                 {"children", {{{"name", "Label"}, {"components", {rect(0, 300, 60), {{"type", "Text"}}}}}}}});
            buttonPaths.push_back(fmt::format("Panel/Button{}", i));
        }
        std::string root(name);
        // Paths are resolved from the root of the whole template, which is the shared canvas and
        // not the popup, so each needs the popup's name in front: for a popup named A,
        // Panel/Label0 becomes A/Panel/Label0. Without it the four popups' equal child names could
        // not be told apart. The argument is taken by value, so the original lists stay
        // unprefixed.
        auto prefix = [&root](nlohmann::json paths) {
            for (auto& path : paths) path = root + "/" + path.get<std::string>();
            return paths;
        };
        // In these nested braces a list made up only of pairs that begin with a string becomes a
        // JSON object, and any other list an array, so adding or dropping a brace changes the
        // structure without a compile error. The popup's name is used for the object, the view and
        // the window's id alike; the last is what the record of open popups lists and what tests
        // compare with the name constant.
        return {{"name", root},
                {"components",
                 {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                  {{"type", "UiPopup"},
                   {"name", name},
                   {"panel", root + "/Panel"},
                   {"backButton", 0},
                   {"labels", prefix(labelPaths)},
                   {"images", prefix(imagePaths)},
                   {"buttons", prefix(buttonPaths)}},
                  {{"type", "UiWindowRegister"}, {"id", name}, {"isPopup", true}}}},
                {"children",
                 {{{"name", "Dim"},
                   {"components",
                    {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                     {{"type", "Image"}}}}},
                  {{"name", "Panel"}, {"components", {rect(0, 960, 1900)}}, {"children", children}}}}};
    }

    // The counts are labels, images and buttons in that order, and valid indices end one below
    // each: the card popup has labels 0 to 8, the banknotes notice only buttons 0 and 1. When a
    // popup's code begins to use a further index, its count here has to grow with it.
    static std::string BuildPopupsTemplate() {
        nlohmann::json canvas = {
            {"name", "Popups"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {MakePopup(CardPopup::POPUP_NAME, 9, 3, 3), MakePopup(NotEnoughUpgradeCurrencyPopup::POPUP_NAME, 2, 0, 2),
              MakePopup(NotEnoughHardCurrencyPopup::POPUP_NAME, 0, 0, 2),
              MakePopup(ShopContainerPopup::POPUP_NAME, 6, 2, 2)}}};
        return canvas.dump();
    }
};

}  // namespace Gameplay::Testing

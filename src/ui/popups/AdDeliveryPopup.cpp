/*
 * Turns a parcel held by the bridge into an offer on screen and carries the player's answer back
 * to that parcel. `ShowOffer` stores the parcel, gives the offer a new number and opens it for one
 * answer; `Decline` and `OnWatched` compete for that answer through `_answered`. The advertisement
 * reports back asynchronously, so its callback carries the offer's number and is checked against
 * the current one.
 */
#include "ui/popups/AdDeliveryPopup.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "data/settings/SpawningSettings.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/views/UiPopup.h"
#include "field/spawning/IAdsSpawner.h"
#include "field/spawning/SpawningForAdsBridge.h"
#include "framework/enums/DynamicEnum.h"
#include "services/ads/IAdsManager.h"
#include "utilities/formatting/BigIntegerExtensions.h"

namespace Gameplay {

namespace {

// Positions in the popup's image list, which the content has to keep in this order.
constexpr int AvailableImage = 0;
constexpr int UnavailableImage = 1;
constexpr int RewardIcon = 2;

// A Pills count or a unit tier, which the offer shows as a plain number.
int32_t ToInt32(const Brennic::BigInteger& value) {
    // Checked before the conversion, so an oversized value raises an error and never shows as
    // another number: 2147483647 passes, 2147483648 throws.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("The offer's value {} does not fit a 32-bit number", Brennic::ToDecimal(value)));
    return value.convert_to<int32_t>();
}

}  // namespace

void AdDeliveryPopup::Initialize() {
    BasePopup::Initialize();
    GetPopup().SetButtonCallbacks({[this] { Decline(); }, [this] { Watch(); }, [this] { Dismiss(); }});
    _spawningForAdsBridge->OnNeedShowView.Subscribe(this, &AdDeliveryPopup::ShowOffer);
    // Joined to whoever listened before, as every popup with an advertisement button listens.
    Engine::Ref<AdDeliveryPopup> self(this);
    IAdsManager::Action previous = _adsManager->GetOnRewardedIsAvailableChanged();
    // The manager is given one combined callback, so the earlier listener is captured and called
    // first; dropping it would silence it. The popup is held through a `Ref`, as the manager may
    // still call this after the popup is gone.
    _adsManager->SetOnRewardedIsAvailableChanged([self, previous] {
        if (previous) previous();
        if (AdDeliveryPopup* popup = self.TryGet()) popup->UpdateAvailability();
    });
}

AdDeliveryPopup::OfferTexts AdDeliveryPopup::MakeOfferTexts(SpawnerContentType contentType,
                                                            const Brennic::BigInteger& value) {
    // A value of 3 gives "x3" for Pills and "Level 3" for a hero. Coins use the short form and
    // have no 32-bit limit.
    switch (contentType) {
        case SpawnerContentType::UpgradeCurrencyAds: return {"Pills", fmt::format("x{0}", ToInt32(value))};
        case SpawnerContentType::SoftCurrencyAds:
            return {"Coins", "x" + Utilities::BigIntegerExtensions::ToShortString(value)};
        case SpawnerContentType::UnitAds: return {"Hero", fmt::format("Level {0}", ToInt32(value))};
        default:
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("An advertisement offers no content of the kind {}", Brennic::DescribeMember(contentType)));
    }
}

void AdDeliveryPopup::ShowOffer() {
    Engine::UiPopup& popup = GetPopup();
    if (popup.GetState() == Engine::WindowState::Showing || popup.GetState() == Engine::WindowState::Shown) return;
    IAdsSpawner* spawner = _spawningForAdsBridge->GetAdsSpawner();
    if (!spawner) return;
    const SpawnerContentType contentType = _spawningForAdsBridge->GetContentType();
    // Built before any state changes: if the content or value is refused with an error, the
    // previous offer's parcel, number and answer stay as they were.
    OfferTexts texts = MakeOfferTexts(contentType, spawner->GetValueParam());

    _spawner = Engine::Ref<IAdsSpawner>(spawner);
    // From here on, a report from an advertisement started for an earlier offer no longer matches.
    ++_offer;
    _answered = false;
    UpdateAvailability();
    popup.SetLabelTexts({texts.name, texts.amount});
    Engine::SceneObject& icon = popup.GetImage(RewardIcon);
    const std::string* sprite = _spawningSettings->GetAdRewardIcon(contentType);
    if (Engine::Image* image = icon.GetComponent<Engine::Image>(); image && sprite) image->SetSprite(*sprite);
    // Without a sprite for this content the icon is hidden, so that it does not show the previous
    // offer's picture.
    icon.SetActive(sprite != nullptr);
    ShowPopup();
}

void AdDeliveryPopup::Decline() {
    if (_answered) return;
    // Set before the parcel is told, so that anything the call sets off already finds the offer
    // answered.
    _answered = true;
    if (IAdsSpawner* spawner = _spawner.TryGet()) spawner->OnFailure();
    CloseIfOnScreen();
}

void AdDeliveryPopup::Watch() {
    if (_answered) return;
    Engine::Ref<AdDeliveryPopup> self(this);
    // The number is copied at the press, since `_offer` may have moved on when the advertisement
    // ends. `_answered` stays false here, which lets the player try again if nothing was watched.
    _adsManager->ShowRewarded([self, offer = _offer] {
        if (AdDeliveryPopup* popup = self.TryGet()) popup->OnWatched(offer);
    });
}

void AdDeliveryPopup::OnWatched(int offer) {
    // An advertisement started for offer 1 that reports while offer 2 is current is dropped.
    // Closing by `Dismiss` leaves the offer unanswered, so a late report still delivers as long as
    // no newer offer has opened.
    if (offer != _offer || _answered) return;
    _answered = true;
    if (IAdsSpawner* spawner = _spawner.TryGet()) spawner->OnSuccess();
    CloseIfOnScreen();
}

void AdDeliveryPopup::Dismiss() {
    CloseIfOnScreen();
}

// Called both for a new offer and when the manager announces a change, so exactly one of the two
// images is switched on at a time.
void AdDeliveryPopup::UpdateAvailability() {
    const bool available = _adsManager->IsRewardedAvailable();
    Engine::UiPopup& popup = GetPopup();
    popup.GetImage(AvailableImage).SetActive(available);
    popup.GetImage(UnavailableImage).SetActive(!available);
}

void AdDeliveryPopup::CloseIfOnScreen() {
    // An advertisement that reports after the popup was closed by hand must not take a later listing away.
    Engine::UiPopup& popup = GetPopup();
    if (popup.GetState() == Engine::WindowState::Showing || popup.GetState() == Engine::WindowState::Shown)
        ClosePopup();
}

}  // namespace Gameplay

#pragma once

#include <string>
#include <string_view>

#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"
#include "ui/windows/BasePopup.h"

// The offer of an advertisement parcel: a tapped parcel's content (Pills, coins or a hero of some level) for a
// rewarded advertisement. It opens when the parcel hands itself to `SpawningForAdsBridge` and stays on the parcel it
// opened for, whatever is tapped later. Its buttons, by index: 0 declines (the parcel goes), 1 plays the
// advertisement (the parcel delivers once it was watched through; otherwise the offer stays open), 2 closes and
// leaves the parcel for later. Its images: 0 while an advertisement can be shown, 1 while none can, 2 the content's
// icon; its labels: 0 the content's name, 1 its amount.
//
// Each offer is answered once: after a decline or a delivery nothing else reaches the parcel, however often the
// buttons are pressed or the network reports a watched advertisement. An offer of a content the popup does not know
// is an `ArgumentOutOfRangeError`, and nothing is shown.
namespace Gameplay {

class IAdsManager;
class IAdsSpawner;
class SpawningForAdsBridge;
class SpawningSettings;

class AdDeliveryPopup final : public BasePopup {
public:
    static constexpr std::string_view PopupName = "Ad Delivery";

    // Wires the buttons and listens to the bridge and to the advertisements' availability.
    void Initialize() override;
    [[nodiscard]] std::string_view GetPopupName() const override { return PopupName; }

    // Opens the offer of the parcel the bridge holds; nothing while an offer is on screen.
    void ShowOffer();

    // The texts of an offer, label 0 and label 1.
    struct OfferTexts {
        std::string name;
        std::string amount;
    };
    [[nodiscard]] static OfferTexts MakeOfferTexts(SpawnerContentType contentType, const Brennic::BigInteger& value);

private:
    void Decline();
    void Watch();
    void Dismiss();
    void OnWatched(int offer);
    void UpdateAvailability();
    void CloseIfOnScreen();

    Engine::Inject<SpawningForAdsBridge> _spawningForAdsBridge;
    Engine::Inject<IAdsManager> _adsManager;
    Engine::Inject<SpawningSettings> _spawningSettings;

    Engine::Ref<IAdsSpawner> _spawner;
    int _offer = 0;         // counts the offers, so that a late answer to an earlier one is dropped
    bool _answered = true;  // the offer on screen was declined or delivered
};

}  // namespace Gameplay

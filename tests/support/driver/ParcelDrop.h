#pragma once

#include <string_view>

// Test set-up, not play: drops an advertisement parcel beside the shelter, as the special clock would, so that a flow
// can reach the offer of any content from the first level on. `contentType` is a member name of the spawners' content
// ("UnitAds", "SoftCurrencyAds", "UpgradeCurrencyAds", ...), `value` a tier or a number of Pills, or coins as decimal
// text. The parcel stands on the field a few frames later. Throws `InvalidOperationError` when no level is in play
// or no cell is free, `ArgumentOutOfRangeError` for an unknown content.
namespace Testing {

class Driver;

void DropParcel(Driver& driver, std::string_view contentType, std::string_view value);

}  // namespace Testing

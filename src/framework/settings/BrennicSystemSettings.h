#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/StaticSettingsAsset.h"

// The base of the definition assets: settings assets that list the member names of a dynamic enumeration, with
// data per member for some (a reward's picture, a feature's level). Each is the one instance found at
// Settings/<its type name>, like every StaticSettingsAsset; lookups by member hash the row names (NameHash) on
// every call.
//
// The rest serves the designers' editing tools; nothing in the running game validates or saves an asset:
//   - `ValidateAll` is true only once `ValueChanged()` was called and every list of the asset passes
//     `ValidateStringsBase` (each name is an ASCII letter followed by ASCII letters and digits) and then
//     `ValidateDuplicateBase` (no name is listed twice; names compare exactly), stopping at the first failure.
//   - `Save()` lets an asset add the rows it cannot do without; the base adds nothing.
//     class GlobalEventsSettings final : public BrennicSystemSettings<GlobalEventsSettings> { ... };
namespace Brennic {

namespace Detail {

// What a member of a dynamic enumeration may be called.
[[nodiscard]] constexpr bool IsMemberName(std::string_view name) {
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !isLetter(name.front())) return false;
    return std::all_of(name.begin() + 1, name.end(), [&](char c) { return isLetter(c) || isDigit(c); });
}

}  // namespace Detail

template <class T>
class BrennicSystemSettings : public StaticSettingsAsset<T> {
public:
    virtual ~BrennicSystemSettings() = default;

    [[nodiscard]] virtual bool ValidateAll() const = 0;
    virtual void Save() {}

    // Marks the asset as edited; nothing clears it.
    void ValueChanged() { valueChanged = true; }

    // `name` gives a row's name. An empty list passes both.
    template <class Row, class Name>
    [[nodiscard]] static bool ValidateStringsBase(const std::vector<Row>& rows, Name name) {
        return std::all_of(rows.begin(), rows.end(), [&](const Row& row) { return Detail::IsMemberName(name(row)); });
    }
    template <class Row, class Name>
    [[nodiscard]] static bool ValidateDuplicateBase(const std::vector<Row>& rows, Name name) {
        std::vector<std::string_view> names;
        names.reserve(rows.size());
        for (const Row& row : rows) names.emplace_back(name(row));
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    }

    bool valueChanged = false;

protected:
    BrennicSystemSettings() = default;
    BrennicSystemSettings(const BrennicSystemSettings&) = default;
    BrennicSystemSettings& operator=(const BrennicSystemSettings&) = default;

    // Appends a row called `wanted` unless one has that name already.
    template <class Row, class Name>
    static void AppendIfMissing(std::vector<Row>& rows, std::string_view wanted, Name name) {
        bool present = std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return name(row) == wanted; });
        if (!present) rows.emplace_back(std::string(wanted));
    }
};

}  // namespace Brennic

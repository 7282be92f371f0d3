#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The publisher layer's JSON wrapper: a value kept as {"data": ...}. Reading text that is not such JSON, or whose
// data does not fit T, gives nothing, so the caller falls back to its default instead of failing.
namespace Tarvell::Bramblet {

template <class T>
struct ObjectJson {
    T data{};

    [[nodiscard]] std::string ToJson() const { return nlohmann::json{{"data", data}}.dump(); }

    [[nodiscard]] static std::optional<ObjectJson> TryParse(std::string_view text) {
        nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("data")) return std::nullopt;
        try {
            return ObjectJson{json.at("data").get<T>()};
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace Tarvell::Bramblet

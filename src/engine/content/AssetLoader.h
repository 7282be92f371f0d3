#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"

// How `Assets` makes an asset of type T from its file: the ending a reference without one gets, and the reading.
// `Template` and `TextAsset` have theirs beside them; any type with a field list loads as settings, read from a JSON
// object with that list. Another kind of asset adds a specialisation:
//     template <> struct Engine::AssetLoader<Sound> {
//         static constexpr std::string_view Extension = ".ogg";
//         static std::shared_ptr<const Sound> Load(std::string_view relativePath);  // throws ContentError
//     };
namespace Engine {

template <class T>
struct AssetLoader;

template <DescribesFields T>
struct AssetLoader<T> {
    static constexpr std::string_view Extension = ".json";

    static std::shared_ptr<const T> Load(std::string_view relativePath) {
        nlohmann::json json = ContentFile::ReadJson(relativePath);
        auto settings = std::make_shared<T>();
        FieldContext context(ContentFile::GetDisplayName(relativePath), "",
                             std::string(Detail::GetShortTypeName(GetTypeName<T>())));
        ReadFields(json, *settings, context);
        return settings;
    }
};

}  // namespace Engine

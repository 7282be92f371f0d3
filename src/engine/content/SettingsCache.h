#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeKey.h"

// Settings are plain types with a field list, read from content/Settings/<name>.json.
//   TryLoadSettings  reads one file onto `out`, whose values stay where the file is silent: false when there is no
//                    such file, a ContentError naming the file and the field when it is wrong.
//   SettingsCache    an application static that reads each registered settings type once, on first use, and keeps
//                    it for the application's life (references to it stay valid); a type without a file keeps its
//                    defaults (and says so once in the log).
namespace Engine {

template <DescribesFields T>
[[nodiscard]] bool TryLoadSettings(std::string_view name, T& out) {
    std::string relativePath = ContentFile::GetRelativePath(std::string("Settings/").append(name), ".json");
    std::string text;
    if (!ContentFile::TryReadText(relativePath, text)) return false;
    nlohmann::json json = ContentFile::ParseJson(text, relativePath);
    FieldContext context(ContentFile::GetDisplayName(relativePath), "",
                         std::string(Detail::GetShortTypeName(GetTypeName<T>())));
    ReadFields(json, out, context);
    return true;
}

class SettingsCache {
public:
    // T must be registered with `ContentTypes::RegisterSettings`.
    template <DescribesFields T>
    [[nodiscard]] const T& Get() {
        for (auto& [key, settings] : _settings) {
            if (key == GetTypeKey<T>()) return *static_cast<const T*>(settings.get());
        }
        const std::string& name = Application::Get().GetStatic<ContentTypes>().GetSettingsName<T>();
        auto settings = std::make_shared<T>();
        if (!TryLoadSettings(name, *settings))
            Log::Warning("content/Settings/{}.json does not exist: {} keeps its defaults", name, GetTypeName<T>());
        const T& result = *settings;
        _settings.emplace_back(GetTypeKey<T>(), std::move(settings));
        return result;
    }

private:
    std::vector<std::pair<TypeKey, std::shared_ptr<const void>>> _settings;
};

}  // namespace Engine

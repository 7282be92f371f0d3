#pragma once

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/AssetHandle.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFile.h"
#include "engine/content/FieldReader.h"

// A field that names an asset by its path under content/ ("templates/units/brawler"), loaded when wanted through
// `Assets`. Reading it checks that the file is there, so a mistyped path is an error of the content that holds it.
// `T` must be a type `Assets` can load, with its `AssetLoader` in sight where the field is read.
namespace Engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] bool IsEmpty() const { return _path.empty(); }
    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] std::string GetGuid() const { return ContentFile::GetGuid(_path); }

    [[nodiscard]] AssetHandle<T> Load() const { return GetAssets().template Load<T>(_path); }
    [[nodiscard]] Task<std::shared_ptr<const T>> LoadAsync() const { return GetAssets().template LoadAsync<T>(_path); }
    [[nodiscard]] std::shared_ptr<const T> LoadNow() const { return GetAssets().template LoadNow<T>(_path); }

    [[nodiscard]] bool operator==(const AssetRef& other) const = default;

private:
    static Assets& GetAssets() { return Application::Get().GetStatic<Assets>(); }

    std::string _path;
};

template <class T>
struct FieldReader<AssetRef<T>> {
    static void Read(const nlohmann::json& json, AssetRef<T>& out, FieldContext& context) {
        if (json.is_null()) {
            out = {};
            return;
        }
        if (!json.is_string()) context.FailExpected("the path of an asset", json);
        const auto& path = json.get_ref<const std::string&>();
        if (path.empty()) {
            out = {};
            return;
        }
        std::string relativePath;
        try {
            relativePath = ContentFile::GetRelativePath(path, AssetLoader<T>::Extension);
        } catch (const ContentError& error) {
            context.Fail(error.what());
        }
        if (!ContentFile::Exists(relativePath)) context.Fail(fmt::format("there is no asset \"{}\"", path));
        out = AssetRef<T>(path);
    }
};

}  // namespace Engine

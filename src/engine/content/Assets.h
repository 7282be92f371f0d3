#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/content/AssetLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeKey.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

// Loads assets by reference (their path under content/, e.g. "templates/units/brawler") and keeps them, so that a
// second load of a loaded asset is served from the cache. An application static:
// Application::Get().GetStatic<Assets>().
//   Load       starts a load that finishes in a later frame (in the task phase); the handle reports it.
//   LoadAsync  the same, for a task to await; a failure throws the ContentError into the awaiting task.
//   LoadNow    loads at once, for what must be ready now (a template's includes, a scene being built).
// A failed load ends with its error, which is not cached: the next load tries again. `Release` lets the cache forget
// an asset; those who hold it keep it, and the next load reads the file anew.
namespace Engine {

class Assets {
public:
    Assets() = default;
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    template <class T>
    [[nodiscard]] AssetHandle<T> Load(std::string_view path) {
        return AssetHandle<T>(Begin(GetTypeKey<T>(), path, AssetLoader<T>::Extension, &LoadErased<T>));
    }

    // Coroutines take their parameters by value.
    template <class T>
    [[nodiscard]] Task<std::shared_ptr<const T>> LoadAsync(std::string path);

    // Throws the ContentError of a failed load.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> LoadNow(std::string_view path) {
        return std::static_pointer_cast<const T>(
            LoadNow(GetTypeKey<T>(), path, AssetLoader<T>::Extension, &LoadErased<T>));
    }

    // Forgets the assets at `path`, of every type.
    void Release(std::string_view path);
    template <class T>
    void Release(const AssetHandle<T>& handle) {
        if (handle._state) Release(handle._state);
    }

private:
    using Loader = std::shared_ptr<const void> (*)(std::string_view relativePath);
    struct Entry {
        TypeKey type;
        std::shared_ptr<Detail::AssetState> state;
    };

    template <class T>
    static std::shared_ptr<const void> LoadErased(std::string_view relativePath) {
        return AssetLoader<T>::Load(relativePath);
    }

    std::shared_ptr<Detail::AssetState> Begin(TypeKey type, std::string_view path, std::string_view extension,
                                              Loader loader);
    std::shared_ptr<const void> LoadNow(TypeKey type, std::string_view path, std::string_view extension, Loader loader);
    void Release(const std::shared_ptr<Detail::AssetState>& state);
    // The cached, living load of `type` at `key`; null when there is none or it failed.
    [[nodiscard]] std::shared_ptr<Detail::AssetState> Find(std::string_view key, TypeKey type) const;
    void Store(const std::string& key, TypeKey type, std::shared_ptr<Detail::AssetState> state);
    static void Complete(Detail::AssetState& state, Loader loader, std::string_view relativePath);
    static Task<> RunLoad(std::shared_ptr<Detail::AssetState> state, Loader loader, std::string relativePath);

    // By reference as normalised; the types at one path are few.
    std::map<std::string, std::vector<Entry>, std::less<>> _cache;
};

template <class T>
Task<std::shared_ptr<const T>> Assets::LoadAsync(std::string path) {
    AssetHandle<T> handle = Load<T>(path);
    std::shared_ptr<Detail::AssetState> state = handle._state;
    if (!state->done) co_await WaitUntil([state] { return state->done; });
    if (!state->error.empty()) throw ContentError(state->error);
    co_return handle.GetAsset();
}

}  // namespace Engine

#include "engine/content/Assets.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/content/ContentFile.h"

namespace Engine {
namespace {

// The cache's key for a reference, so that "a/./b" and "a/b" meet.
std::string Normalise(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

}  // namespace

std::shared_ptr<Detail::AssetState> Assets::Begin(TypeKey type, std::string_view path, std::string_view extension,
                                                  Loader loader) {
    std::string key = Normalise(path);
    if (auto cached = Find(key, type)) return cached;
    auto state = std::make_shared<Detail::AssetState>();
    state->path = std::string(path);
    state->type = type;
    std::string relativePath;
    try {
        relativePath = ContentFile::GetRelativePath(path, extension);
        Store(key, type, state);
    } catch (const ContentError& error) {
        // Reported like any failed load: by the handle, in a later frame.
        state->error = error.what();
        loader = nullptr;
    }
    // The task holds the load until it ends; nobody awaits it.
    static_cast<void>(RunLoad(state, loader, std::move(relativePath)));
    return state;
}

std::shared_ptr<const void> Assets::LoadNow(TypeKey type, std::string_view path, std::string_view extension,
                                            Loader loader) {
    // A reference already in normal form is its own key: a loaded asset is found without making one (sounds are
    // looked up this way at every strike).
    if (std::shared_ptr<Detail::AssetState> known = Find(path, type); known && known->done) return known->asset;
    std::string key = Normalise(path);
    std::shared_ptr<Detail::AssetState> state = Find(key, type);
    if (!state) {
        state = std::make_shared<Detail::AssetState>();
        state->path = std::string(path);
        state->type = type;
    }
    // A load still waiting for its frame is finished now; its task then finds it done.
    if (!state->done) {
        Complete(*state, loader, ContentFile::GetRelativePath(path, extension));
        if (!state->error.empty()) throw ContentError(state->error);
        Store(key, type, state);
    }
    return state->asset;
}

void Assets::Complete(Detail::AssetState& state, Loader loader, std::string_view relativePath) {
    try {
        state.asset = loader(relativePath);
    } catch (const std::exception& error) {
        state.error = error.what();
    }
    state.done = true;
}

Task<> Assets::RunLoad(std::shared_ptr<Detail::AssetState> state, Loader loader, std::string relativePath) {
    try {
        // A wait begun before this frame's task phase would end in it: the load ends in a frame after the asking one.
        Time& time = Application::Get().GetTime();
        uint64_t askingFrame = time.GetFrameCount();
        do {
            co_await NextFrame();
        } while (time.GetFrameCount() <= askingFrame);
    } catch (const std::exception& error) {
        if (state->error.empty()) state->error = error.what();
        loader = nullptr;
    }
    if (state->done) co_return;
    if (loader) {
        Complete(*state, loader, relativePath);
    } else {
        state->done = true;
    }
}

std::shared_ptr<Detail::AssetState> Assets::Find(std::string_view key, TypeKey type) const {
    auto found = _cache.find(key);
    if (found == _cache.end()) return nullptr;
    for (const Entry& entry : found->second) {
        if (entry.type == type && (!entry.state->done || entry.state->error.empty())) return entry.state;
    }
    return nullptr;
}

void Assets::Store(const std::string& key, TypeKey type, std::shared_ptr<Detail::AssetState> state) {
    auto& entries = _cache[key];
    for (Entry& entry : entries) {
        if (entry.type == type) {
            entry.state = std::move(state);
            return;
        }
    }
    entries.push_back({type, std::move(state)});
}

void Assets::Release(std::string_view path) {
    auto found = _cache.find(Normalise(path));
    if (found != _cache.end()) _cache.erase(found);
}

void Assets::Release(const std::shared_ptr<Detail::AssetState>& state) {
    auto found = _cache.find(Normalise(state->path));
    if (found == _cache.end()) return;
    std::erase_if(found->second, [&](const Entry& entry) { return entry.state == state; });
    if (found->second.empty()) _cache.erase(found);
}

}  // namespace Engine

#include "utilities/assets/HandlesDictionary.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"

namespace Utilities {

Engine::Task<std::shared_ptr<const Engine::Template>> HandlesDictionary::GetHandleResult(Key key) {
    if (key.IsEmpty()) co_return nullptr;
    MarkUsed(key);
    const std::string& path = key.GetPath();
    if (!IsStarted(key)) {
        // Released but still held: a release is waiting for the load to end. Let it finish, then load anew.
        if (_handles.contains(path)) co_await Engine::WaitUntil([this, path] { return !_handles.contains(path); });
        // Another request may have started it again meanwhile; then this one joins that load.
        if (!IsStarted(key)) co_await AddHandle(key);
    }
    if (auto loaded = _handles.find(path); loaded != _handles.end()) co_return loaded->second.GetAsset();
    auto loading = _loading.find(path);
    if (loading == _loading.end())
        throw Engine::InvalidOperationError("The load of " + path + " was started but is neither done nor running");
    Engine::AssetHandle<Engine::Template> handle = loading->second;
    co_await Engine::WaitUntil([handle] { return handle.IsDone(); });
    if (handle.IsFailed()) throw Engine::ContentError(handle.GetError());
    co_return handle.GetAsset();
}

Engine::Task<> HandlesDictionary::AddHandle(Key key) {
    const std::string& path = key.GetPath();
    _keys.push_back(key);
    Engine::AssetHandle<Engine::Template> handle =
        Engine::Application::Get().GetStatic<Engine::Assets>().Load<Engine::Template>(path);
    _loading[path] = handle;
    co_await Engine::WaitUntil([handle] { return handle.IsDone(); });
    // Loads of one path share one state, so whichever request ends first ends them all.
    _loading.erase(path);
    if (handle.IsFailed()) {
        std::erase(_keys, key);
        throw Engine::ContentError(handle.GetError());
    }
    _handles[path] = handle;
}

Engine::Task<> HandlesDictionary::Dispose(Key key) {
    std::erase(_used, key);
    if (!IsStarted(key)) co_return;
    std::erase(_keys, key);
    const std::string& path = key.GetPath();
    if (!_handles.contains(path))
        co_await Engine::WaitUntil([this, path] { return _handles.contains(path) || !_loading.contains(path); });
    // A request that came meanwhile took the key back; it keeps its template.
    if (IsStarted(key)) co_return;
    auto loaded = _handles.find(path);
    if (loaded == _handles.end()) co_return;  // the load failed: nothing is held
    Engine::Application::Get().GetStatic<Engine::Assets>().Release(loaded->second);
    _handles.erase(loaded);
}

std::vector<HandlesDictionary::Key> HandlesDictionary::GetUnusedKeys() const {
    std::vector<Key> unused;
    for (const Key& key : _keys) {
        if (!IsUsed(key)) unused.push_back(key);
    }
    return unused;
}

bool HandlesDictionary::IsStarted(const Key& key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

bool HandlesDictionary::IsUsed(const Key& key) const {
    return std::ranges::find(_used, key) != _used.end();
}

void HandlesDictionary::MarkUsed(const Key& key) {
    if (!IsUsed(key)) _used.push_back(key);
}

}  // namespace Utilities

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

// The load handles of object templates, one per key, and the keys asked for since the level began. A key is the
// template's reference from a settings table; two references to the same path are one key. A key is started (a load
// of it began), then loaded (its handle is kept), until it is released. Whoever asks for a started key joins its
// load; whoever asks while a release of it waits for that load to end lets the release finish and loads anew.
// A failed load ends every request that waited for it with its `ContentError` and leaves the key as if never asked,
// so the next request loads it again. Waits poll once a frame. Main thread only.
namespace Utilities {

class HandlesDictionary final : public Engine::Object {
public:
    using Key = Engine::AssetRef<Engine::Template>;

    // The loaded template of `key`, loading it when no load is started; null for an empty key. Served at once,
    // without waiting a frame, when the key is loaded.
    [[nodiscard]] Engine::Task<std::shared_ptr<const Engine::Template>> GetHandleResult(Key key);
    // Starts one load of `key` and keeps its handle once it succeeded.
    [[nodiscard]] Engine::Task<> AddHandle(Key key);
    // Releases the handle of `key` (after its load, when one is in flight) and forgets that it was asked for.
    [[nodiscard]] Engine::Task<> Dispose(Key key);

    // The started keys that nobody asked for since `ClearUsed`.
    [[nodiscard]] std::vector<Key> GetUnusedKeys() const;
    void ClearUsed() { _used.clear(); }

    [[nodiscard]] bool IsStarted(const Key& key) const;
    [[nodiscard]] bool IsLoaded(const Key& key) const { return _handles.contains(key.GetPath()); }
    [[nodiscard]] bool IsUsed(const Key& key) const;

private:
    void MarkUsed(const Key& key);

    // By the template's path.
    std::map<std::string, Engine::AssetHandle<Engine::Template>> _handles;  // loads that succeeded
    std::map<std::string, Engine::AssetHandle<Engine::Template>> _loading;  // loads in flight
    std::vector<Key> _keys;                                                 // started and not released
    std::vector<Key> _used;                                                 // asked for, each once
};

}  // namespace Utilities

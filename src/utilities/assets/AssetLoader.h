#pragma once

#include <memory>

#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

// Loads each object template once and serves every later request for it from the kept handle; simultaneous requests
// for one template share a single load. It counts the requests in flight, so the level snapshot can wait while
// templates are still arriving, and keeps the keys asked for since the level began loading. Callers instantiate the
// templates themselves. A failed load ends each request that waited for it with the `ContentError` and the count
// falls back; the next request for that template tries again. Loaded templates outlive level changes, except those
// the new level did not ask for by the time `DisposeUnused` runs. Main thread only.
namespace Utilities {

class HandlesDictionary;

class AssetLoader final : public Engine::Object {
public:
    using Key = Engine::AssetRef<Engine::Template>;

    AssetLoader();

    // The loaded template; null for an empty key. At once when it is loaded already.
    [[nodiscard]] Engine::Task<std::shared_ptr<const Engine::Template>> GetTemplate(Key key);
    // From a request's start to its end, the frames it waits for another's load included.
    [[nodiscard]] bool IsInProgress() const { return _inProgress > 0; }

    // At the start of every level initialization.
    void ClearListOfUsedObjects();
    // Once per level initialization, after the level's possible content is preloaded: releases the templates that
    // nothing asked for since the level began loading. A template still held by anyone stays alive, and a later
    // request loads it again.
    void DisposeUnused();

private:
    std::shared_ptr<HandlesDictionary> _handles;
    int _inProgress = 0;
};

}  // namespace Utilities

#include "utilities/assets/AssetLoader.h"

#include "utilities/assets/HandlesDictionary.h"

namespace Utilities {

namespace {
// Counts a request for as long as its task runs, however it ends.
class InProgressScope {
public:
    explicit InProgressScope(int& count) : _count(count) { ++_count; }
    ~InProgressScope() { --_count; }
    InProgressScope(const InProgressScope&) = delete;
    InProgressScope& operator=(const InProgressScope&) = delete;

private:
    int& _count;
};
}  // namespace

AssetLoader::AssetLoader() : _handles(std::make_shared<HandlesDictionary>()) {}

Engine::Task<std::shared_ptr<const Engine::Template>> AssetLoader::GetTemplate(Key key) {
    InProgressScope scope(_inProgress);
    co_return co_await _handles->GetHandleResult(std::move(key));
}

void AssetLoader::ClearListOfUsedObjects() {
    _handles->ClearUsed();
}

void AssetLoader::DisposeUnused() {
    // A release waits only for a load still in flight; its task holds the dictionary until then.
    for (const Key& key : _handles->GetUnusedKeys()) static_cast<void>(_handles->Dispose(key));
}

}  // namespace Utilities

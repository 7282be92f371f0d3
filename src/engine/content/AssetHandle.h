#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeKey.h"

// The progress and result of one asset load from `Assets`. A handle is a small value: copies see the same load. It
// is done in a later frame than the one that asked (at once when the asset was already loaded), and then holds
// either the asset or the error that ended the load. The asset stays alive while any handle or user holds it, even
// after the cache let it go.
namespace Engine {

namespace Detail {
struct AssetState {
    std::string path;
    TypeKey type = nullptr;
    bool done = false;
    std::shared_ptr<const void> asset;
    std::string error;
};
}  // namespace Detail

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    [[nodiscard]] bool IsValid() const { return _state != nullptr; }
    [[nodiscard]] bool IsDone() const { return _state && _state->done; }
    [[nodiscard]] bool IsFailed() const { return IsDone() && !_state->error.empty(); }
    // The asset once the load succeeded; null before and after a failure.
    [[nodiscard]] std::shared_ptr<const T> GetAsset() const {
        return _state && _state->done ? std::static_pointer_cast<const T>(_state->asset) : nullptr;
    }
    // The `ContentError` message that ended a failed load; empty otherwise.
    [[nodiscard]] const std::string& GetError() const { return _state ? _state->error : Empty(); }
    [[nodiscard]] const std::string& GetPath() const { return _state ? _state->path : Empty(); }

private:
    friend class Assets;
    explicit AssetHandle(std::shared_ptr<Detail::AssetState> state) : _state(std::move(state)) {}
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<Detail::AssetState> _state;
};

}  // namespace Engine

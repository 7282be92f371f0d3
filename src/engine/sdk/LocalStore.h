#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/Store.h"

// The store the game ships with: it asks the player to confirm on a screen of its own
// (content/templates/sdk/StoreConfirmation), which says plainly that no money is charged, and then reports the
// purchase completed, or failed with "UserCancelled" when the player declines. One purchase at a time: a second
// request while the screen is open fails with "PurchaseInProgress". Answers come at the start of a later frame.
namespace Engine {

class SceneObject;

class LocalStore final : public IStore {
public:
    LocalStore();
    ~LocalStore() override;

    void Purchase(const StoreProduct& product, Completed onCompleted, Failed onFailed) override;
    [[nodiscard]] bool IsPurchasing() const override { return static_cast<bool>(_screen); }

    // The confirmation on screen; null when there is none.
    [[nodiscard]] SceneObject* GetConfirmationScreen() const { return _screen.TryGet(); }

private:
    void Answer(bool confirmed);

    std::shared_ptr<LocalStore*> _alive;
    Ref<SceneObject> _screen;
    std::string _productId;
    Completed _onCompleted;
    Failed _onFailed;
};

}  // namespace Engine

/*
 * Turns a purchase request into a confirmation screen, and the player's button press into one
 * posted callback. Purchase keeps the product id and both callbacks while the screen is open;
 * Answer moves them into the posted function. `_screen` alone decides whether another purchase may
 * begin.
 */
#include "engine/sdk/LocalStore.h"

#include <utility>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
constexpr std::string_view ConfirmationTemplate = "templates/sdk/StoreConfirmation";

template <class T>
T& FindPart(SceneObject& root, std::string_view path) {
    SceneObject* object = root.FindChild(path);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) throw ContentError(fmt::format("{} lacks \"{}\"", root.GetName(), path));
    return *part;
}
}  // namespace

LocalStore::LocalStore() : _alive(std::make_shared<LocalStore*>(this)) {}

LocalStore::~LocalStore() {
    // The button handlers hold a raw `this`, so the screen must not outlive the store.
    if (SceneObject* screen = _screen.TryGet()) screen->Destroy();
}

void LocalStore::Purchase(const StoreProduct& product, Completed onCompleted, Failed onFailed) {
    if (_screen) {
        // `product` is only a reference, so its id is copied for the later call. The fields of the
        // purchase already on screen stay untouched.
        std::string id = product.id;
        Application::Get().Post([id, onFailed = std::move(onFailed)] {
            if (onFailed) onFailed(id, "PurchaseInProgress");
        });
        return;
    }
    _productId = product.id;
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);

    auto source = Application::Get().GetStatic<Assets>().LoadNow<Template>(ConfirmationTemplate);
    SceneObject& screen = Instantiate(*source, nullptr);
    Application::Get().GetScenes().KeepAcrossLoads(screen);
    _screen = Ref<SceneObject>(&screen);
    FindPart<Text>(screen, "Panel/Product").SetText(product.title);
    FindPart<Text>(screen, "Panel/Price").SetText(product.price);
    FindPart<Button>(screen, "Panel/Buy").OnClick.Subscribe([this] { Answer(true); });
    FindPart<Button>(screen, "Panel/Cancel").OnClick.Subscribe([this] { Answer(false); });
}

void LocalStore::Answer(bool confirmed) {
    SceneObject* screen = _screen.TryGet();
    if (!screen) return;
    screen->Destroy();
    // Cleared before the answer is posted, so a callback can start another purchase, and a second
    // button press finds no screen and returns.
    _screen = {};
    std::weak_ptr<LocalStore*> alive = _alive;
    Application::Get().Post([alive, confirmed, id = std::move(_productId), completed = std::move(_onCompleted),
                             failed = std::move(_onFailed)] {
        // A store destroyed before the posted function runs calls neither callback.
        if (alive.expired()) return;
        if (confirmed) {
            if (completed) completed(id);
        } else if (failed) {
            failed(id, std::string(UserCancelled));
        }
    });
}

}  // namespace Engine

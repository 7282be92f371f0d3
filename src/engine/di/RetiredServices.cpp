/*
 * Gathers owners in one list that the Input frame callback, or the destructor, drains from the
 * back.
 */
#include "engine/di/RetiredServices.h"

#include "engine/app/Application.h"

namespace Engine::Detail {

RetiredServices::RetiredServices()
    : _frameCallback(Application::Get().AddFrameCallback(FramePhase::Input, [this] { Free(); })) {}

RetiredServices::~RetiredServices() {
    Free();
    if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_frameCallback);
}

void RetiredServices::Add(std::vector<std::shared_ptr<void>> owners) {
    for (auto& owner : owners) _owners.push_back(std::move(owner));
}

void RetiredServices::Free() {
    FreeNewestFirst(_owners);
}

void RetiredServices::FreeNewestFirst(std::vector<std::shared_ptr<void>>& owners) {
    // A service's destructor may add more; those go too.
    while (!owners.empty()) {
        // Moved out and popped before release, since a destructor that adds owners may reallocate
        // this vector: with A, B held, B goes first, then whatever B added, then A.
        std::shared_ptr<void> owner = std::move(owners.back());
        owners.pop_back();
        owner.reset();
    }
}

}  // namespace Engine::Detail

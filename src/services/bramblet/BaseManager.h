#pragma once

#include "engine/scene/Component.h"

// The base of the publisher layer's managers. The first manager to be created finds the root manager, `TVManager`,
// in the active scene (inactive objects too) and shares it with every other; a manager that goes away while the game
// runs on calls `OnDestroyNotQuitting`, one that goes with the quitting game does not.
namespace Tarvell::Bramblet {

class TVManager;

class BaseManager : public Engine::Component {
public:
    // Null while no root manager was found.
    [[nodiscard]] static TVManager* GetRootManager();
    [[nodiscard]] static bool IsInit() { return GetRootManager() != nullptr; }

protected:
    // Subclasses that extend it run this first.
    void OnCreated() override;
    void OnQuit() override { isQuitting = true; }
    void OnDestroyed() override;
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;
};

}  // namespace Tarvell::Bramblet

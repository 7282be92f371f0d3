/*
 * Start posts a single answer that sets the started flag before raising OnStarted; repeated calls
 * are ignored.
 */
#include "engine/sdk/LocalAttribution.h"

#include "engine/app/Application.h"

namespace Engine {

LocalAttribution::LocalAttribution() : _alive(std::make_shared<LocalAttribution*>(this)) {}

void LocalAttribution::Start() {
    if (_started || _starting) return;
    _starting = true;
    std::weak_ptr<LocalAttribution*> alive = _alive;
    Application::Get().Post([alive] {
        auto self = alive.lock();
        // Nothing is raised if this object is destroyed first.
        if (!self) return;
        (*self)->_started = true;
        (*self)->OnStarted.Invoke();
    });
}

}  // namespace Engine

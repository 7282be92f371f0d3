#pragma once

#include "data/enums/EconomyKinds.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

// Which chapter the shop scrolls to when it next opens, and whether it is open. A request for more banknotes or more
// Pills turns to that chapter; the last request wins. The shop view sets the chapter back to the chests once it has
// scrolled there.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Gameplay {

class ShopController final : public Engine::IInitializable {
public:
    void Initialize() override;

    [[nodiscard]] ShopChapterType GetCurrentType() const { return _currentType; }
    void SetCurrentType(ShopChapterType type) { _currentType = type; }
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open) { _isOpen = open; }

private:
    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;

    ShopChapterType _currentType = ShopChapterType::Containers;
    bool _isOpen = false;
};

}  // namespace Gameplay

#pragma once

#include <chrono>

#include "data/chests/FreeChestData.h"
#include "engine/core/Event.h"
#include "engine/di/ITickable.h"

// The shop's two free chests. Each slot, once used, becomes available again 4 hours later by the device's clock
// (its local date and time, so the cool-down follows changes of that clock). The slots survive restarts in their
// record file, which is read when the controller is made and written after every change; a write that fails is
// logged and the change stands in memory. Ticked every frame.
namespace Gameplay {

class FreeChestController final : public Engine::ITickable {
public:
    static constexpr double COOL_DOWN_HOURS = 4.0;

    FreeChestController();

    // The available slots: 0, 1 or 2.
    [[nodiscard]] int GetCount() const;
    // The least time left among the slots that are cooling down; zero when none is.
    [[nodiscard]] std::chrono::duration<double> GetNextIn() const;

    // Takes slot 1 when it is available, else slot 2; nothing when neither is.
    void OpenChest();
    // Frees the slots that have cooled down.
    void Tick() override;

    // A slot was taken or freed.
    Engine::Event<> OnChangeState;

private:
    // The application's wall clock as a local date and time.
    [[nodiscard]] static Brennic::DateTime GetNow();
    [[nodiscard]] static bool IsAvailable(const Brennic::DateTime& slot);
    void FreeWhenCooledDown(Brennic::DateTime& slot, const Brennic::DateTime& now);
    void Save();

    FreeChestData _data;
};

}  // namespace Gameplay

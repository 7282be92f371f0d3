#pragma once

#include "field/spawning/BaseSpawner.h"

// A parcel with a tool of a tier. A tool is dragged, not tapped: a tap does nothing.
namespace Gameplay {

struct ToolSpawnerParams;

class ToolSpawner final : public BaseSpawner {
public:
    // Run by its factory.
    void Construct(const ToolSpawnerParams& params);

    void Click() override {}
    [[nodiscard]] SpawnerSaveParam GetSaveParam() const override { return _tier; }
    [[nodiscard]] int GetTier() const { return _tier; }

private:
    int _tier = 1;
};

}  // namespace Gameplay

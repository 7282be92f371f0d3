#pragma once

#include "field/buildings/BasePreopenCustomFactory.h"

// Makes the opened border where a conquered one stood (see `BasePreopenCustomFactory`).
namespace Gameplay {

class PreopenBorder;
struct BuildingParams;

class PreopenBorderCustomFactory final : public BasePreopenCustomFactory {
public:
    PreopenBorder& Create(const BuildingParams& params);
};

}  // namespace Gameplay

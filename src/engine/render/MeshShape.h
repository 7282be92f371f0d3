#pragma once

#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// The shapes a model is built from. Each fits a unit cube centred on its object's origin (the capsule is two units
// high), so a transform's scale is the shape's size in world units: a box scaled (2, 1, 1) is 2 wide and 1 high.
// Cylinders, cones, capsules and tori stand along local y; a cone's tip points up; a wedge's slope rises along +z.
namespace Engine {

enum class MeshShape { Box, Cylinder, Cone, Sphere, Capsule, Wedge, Torus };

inline constexpr int MeshShapeCount = 7;

template <>
struct EnumNames<MeshShape> {
    static constexpr std::pair<MeshShape, std::string_view> members[] = {
        {MeshShape::Box, "Box"},       {MeshShape::Cylinder, "Cylinder"}, {MeshShape::Cone, "Cone"},
        {MeshShape::Sphere, "Sphere"}, {MeshShape::Capsule, "Capsule"},   {MeshShape::Wedge, "Wedge"},
        {MeshShape::Torus, "Torus"}};
};

}  // namespace Engine

#include <gtest/gtest.h>

#include "utilities/vectors/SerializableVector2Int.h"
#include "utilities/vectors/SerializableVector3.h"

namespace Utilities {
namespace {

TEST(SerializableVectorsTests, RecordsAndEngineVectorsConvertComponentByComponent) {
    SerializableVector2Int cell = SerializableVector2IntExtensions::ToSerializableVector2Int({-3, 7});
    EXPECT_EQ(cell.x, -3);
    EXPECT_EQ(cell.y, 7);
    EXPECT_EQ(SerializableVector2IntExtensions::ToVector2Int(cell), glm::ivec2(-3, 7));

    SerializableVector3 position = SerializableVector3Extensions::ToSerializableVector3({1.5f, -2.25f, 8});
    EXPECT_EQ(position, (SerializableVector3{1.5f, -2.25f, 8}));
    EXPECT_EQ(SerializableVector3Extensions::ToVector3(position), glm::vec3(1.5f, -2.25f, 8));
}

}  // namespace
}  // namespace Utilities

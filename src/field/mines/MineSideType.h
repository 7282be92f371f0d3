#pragma once

#include "utilities/sides/SideType.h"
#include "utilities/tables/CachedComponent.h"

// Which of the mirrored template variants a factory uses (`Left` or `Right`), set on its template; an opened factory
// becomes the working one of the same side.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class MineSideType final : public Utilities::CachedComponent<MineSideType> {
public:
    // In content: {"type": "MineSideType", "Value": "Left"}
    static void DescribeFields(Engine::Fields<MineSideType>& fields);

    [[nodiscard]] Utilities::SideType GetValue() const { return _value; }

private:
    Utilities::SideType _value = Utilities::SideType::Left;
};

}  // namespace Gameplay

/*
 * Turns a side by finding its place in the clockwise ring `Around`, adding eighths of a turn and
 * reading the ring again. The ring is needed because the enum numbers the basic sides and the
 * diagonals separately, so adding to a number would not turn it.
 */
#include "utilities/sides/SideTypeHelper.h"

#include <array>
#include <cstddef>

namespace Utilities {

namespace {

// The eight sides clockwise from Up, 45 degrees apart.
constexpr std::array<SideType, 8> Around = {SideType::Up,   SideType::UpRight,  SideType::Right, SideType::DownRight,
                                            SideType::Down, SideType::DownLeft, SideType::Left,  SideType::UpLeft};
// One past the last place, so it cannot be mistaken for a found one.
constexpr size_t Missing = Around.size();

constexpr size_t PlaceAround(SideType side) {
    for (size_t i = 0; i < Around.size(); ++i) {
        if (Around[i] == side) return i;
    }
    return Missing;
}

constexpr bool IsBasic(SideType side) {
    return side == SideType::Up || side == SideType::Right || side == SideType::Down || side == SideType::Left;
}

// `steps` eighths of a turn clockwise (negative: counterclockwise).
constexpr SideType Turn(SideType side, int steps) {
    size_t place = PlaceAround(side);
    if (place == Missing) return SideType::Center;
    int size = static_cast<int>(Around.size());
    // The second remainder brings negative results back into 0..7: Up (0) by -2 gives -2, then 6,
    // which is Left.
    int turned = ((static_cast<int>(place) + steps) % size + size) % size;
    return Around[static_cast<size_t>(turned)];
}

constexpr int Eighth = 1;
constexpr int Quarter = 2;
constexpr int Half = 4;

}  // namespace

SideType SideTypeHelper::Clockwise(SideType current, bool onlyBasic) {
    // Without this test a quarter turn would take UpRight to DownRight, another diagonal.
    if (onlyBasic) return IsBasic(current) ? Turn(current, Quarter) : SideType::Center;
    return Turn(current, Eighth);
}

SideType SideTypeHelper::Counterclockwise(SideType current, bool onlyBasic) {
    if (onlyBasic) return IsBasic(current) ? Turn(current, -Quarter) : SideType::Center;
    return Turn(current, -Eighth);
}

SideType SideTypeHelper::Mirror(SideType current) {
    return Turn(current, Half);
}

}  // namespace Utilities

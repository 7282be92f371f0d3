#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A record member declared as any object that holds a 32-bit integer, a text or nothing, such as a spawner's
// parameter: a tier or an amount in decimal text.
namespace Brennic {

using BoxedValue = std::variant<std::monostate, int32_t, std::string>;

}  // namespace Brennic

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"

// A rectangular two-dimensional array, as records keep a grid: element (i, j) is at i * GetLength(1) + j, so the
// second index varies fastest, as in the record files.
namespace Brennic {

template <class T>
class Array2D {
public:
    Array2D() = default;
    // Every element is T's default; throws ArgumentOutOfRangeError for a negative length.
    Array2D(int32_t length0, int32_t length1) : _lengths{length0, length1} {
        if (length0 < 0 || length1 < 0)
            throw Engine::ArgumentOutOfRangeError(fmt::format("An array cannot be {} by {}", length0, length1));
        _elements.resize(static_cast<size_t>(length0) * static_cast<size_t>(length1));
    }

    // `dimension` is 0 or 1.
    [[nodiscard]] int32_t GetLength(int dimension) const { return _lengths.at(static_cast<size_t>(dimension)); }

    // Throw ArgumentOutOfRangeError outside the array.
    [[nodiscard]] T& operator()(int32_t i, int32_t j) { return _elements[GetIndex(i, j)]; }
    [[nodiscard]] const T& operator()(int32_t i, int32_t j) const { return _elements[GetIndex(i, j)]; }

    [[nodiscard]] std::span<T> GetElements() { return _elements; }
    [[nodiscard]] std::span<const T> GetElements() const { return _elements; }

    bool operator==(const Array2D&) const = default;

private:
    [[nodiscard]] size_t GetIndex(int32_t i, int32_t j) const {
        if (i < 0 || j < 0 || i >= _lengths[0] || j >= _lengths[1])
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("({}, {}) is outside a {} by {} array", i, j, _lengths[0], _lengths[1]));
        return static_cast<size_t>(i) * static_cast<size_t>(_lengths[1]) + static_cast<size_t>(j);
    }

    std::array<int32_t, 2> _lengths{};
    std::vector<T> _elements;
};

}  // namespace Brennic

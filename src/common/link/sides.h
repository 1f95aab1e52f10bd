// The module's two channels, named for the side of the patient that they serve.
#pragma once

#include <array>
#include <cstdint>
#include <span>

enum Side : uint8_t { SIDE_RIGHT = 1, SIDE_LEFT = 2 };

// A set of Side bits.
using Sides = unsigned;
constexpr Sides NO_SIDE = 0;
constexpr Sides BOTH_SIDES = SIDE_RIGHT | SIDE_LEFT;

// The right side is always served first.
inline constexpr std::array<Side, 2> SIDES = {SIDE_RIGHT, SIDE_LEFT};

constexpr bool includes(Sides sides, Side side) {
    return (sides & side) != 0;
}

constexpr std::span<const Side> each_of(Sides sides) {
    return {SIDES.begin() + (includes(sides, SIDE_RIGHT) ? 0 : 1),
            SIDES.end() - (includes(sides, SIDE_LEFT) ? 0 : 1)};
}

constexpr Side other_side(Side side) {
    return side == SIDE_RIGHT ? SIDE_LEFT : SIDE_RIGHT;
}

template <class T>
struct BySide {
    T right{};
    T left{};

    constexpr T& operator[](Side side) { return side == SIDE_RIGHT ? right : left; }
    constexpr const T& operator[](Side side) const { return side == SIDE_RIGHT ? right : left; }
};

// Small helpers shared by the ship, weapons and items code.
#pragma once
#include <cstdint>
#include <limits>

// A 64-bit result held to the int range.
inline int32_t SaturateInt32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Lowers the rank by `amount`; a result of 0 or less becomes 0. Written so
// that a rank read from a damaged save cannot overflow.
inline int32_t LowerRank(int32_t rank, int32_t amount)
{
    return rank > amount ? rank - amount : 0;
}

// Counters that items raise (lives, bombs, armour, gauges, score, rank) have
// no upper bound in the game; they stop at the largest int instead of
// wrapping round to a negative number.
inline int32_t AddCapped(int32_t value, int32_t amount)
{
    return SaturateInt32(int64_t{value} + amount);
}

// What a blast leaves of an enemy's hit points or a shot's life: value +
// defence - power, kept inside the int range (a hostile stage file can give
// an enemy hit points at the very bottom of it).
inline int32_t AfterBlast(int32_t value, int32_t defence, int32_t power)
{
    return SaturateInt32(int64_t{value} + defence - power);
}

#pragma once

#include <cstdint>

// The low `Bits` bits of `field`, read as a two's-complement number.
template <int Bits>
constexpr int32_t sign_extend(int32_t field)
{
    return field << (32 - Bits) >> (32 - Bits);
}

inline constexpr auto& sign_extend_5 = sign_extend<5>;
inline constexpr auto& sign_extend_9 = sign_extend<9>;
inline constexpr auto& sign_extend_14 = sign_extend<14>;
inline constexpr auto& sign_extend_16 = sign_extend<16>;
inline constexpr auto& sign_extend_26 = sign_extend<26>;

// The flag rules. Each `with_flags` function merges its flags into PSW and returns the result.
#pragma once

#include "cpu/state.h"

#include <cstdint>

constexpr bool is_negative(uint32_t word)
{
    return word >> 31 != 0;
}

constexpr uint32_t flag_if(bool condition, uint32_t flag)
{
    return condition ? flag : 0;
}

constexpr uint32_t zero_and_sign(uint32_t result)
{
    return flag_if(result == 0, psw::Z) | flag_if(is_negative(result), psw::S);
}

inline void replace_psw_bits(uint32_t mask, uint32_t bits)
{
    cpu_sysregs[PSW] = (cpu_sysregs[PSW] & ~mask) | bits;
}

inline void set_flags(uint32_t flags)
{
    replace_psw_bits(psw::Z | psw::S | psw::OV | psw::CY, flags);
}

// Logic, multiplication and division leave CY as it is.
inline uint32_t with_flags_keeping_carry(uint32_t result, bool overflow = false)
{
    replace_psw_bits(psw::Z | psw::S | psw::OV, zero_and_sign(result) | flag_if(overflow, psw::OV));
    return result;
}

inline uint32_t with_flags(uint32_t result, bool overflow, bool carry)
{
    set_flags(zero_and_sign(result) | flag_if(overflow, psw::OV) | flag_if(carry, psw::CY));
    return result;
}

inline uint32_t add_with_flags(uint32_t a, uint32_t b)
{
    const uint32_t sum = a + b;
    const bool overflow = is_negative(~(a ^ b) & (a ^ sum));
    return with_flags(sum, overflow, sum < a);
}

inline uint32_t subtract_with_flags(uint32_t a, uint32_t b)
{
    const uint32_t difference = a - b;
    const bool overflow = is_negative((a ^ b) & (a ^ difference));
    return with_flags(difference, overflow, a < b);
}

// Shifts take their count modulo 32. CY is the last bit shifted out, 0 when there is none.
inline uint32_t shift_left_with_flags(uint32_t value, uint32_t count)
{
    count %= 32;
    return with_flags(value << count, false, count != 0 && is_negative(value << (count - 1)));
}

// A signed `Word` shifts the sign in, an unsigned one zeros.
template <typename Word>
uint32_t shift_right_with_flags(uint32_t value, uint32_t count)
{
    count %= 32;
    const bool carry = count != 0 && (value >> (count - 1) & 1) != 0;
    return with_flags(static_cast<Word>(value) >> count, false, carry);
}

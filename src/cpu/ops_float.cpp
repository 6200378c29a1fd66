// Single-precision arithmetic on the general registers. Nothing traps, and every instruction
// clears OV and CY.
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/state.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

static_assert(std::numeric_limits<float>::is_iec559);

// Hosts differ in the NaN that they produce; the machine always stores this one.
constexpr uint32_t quiet_nan = 0x7FC00000;

float float_in(int32_t reg)
{
    return std::bit_cast<float>(cpu_regs[reg]);
}

// A NaN counts as negative; -0 does not.
uint32_t float_with_flags(float result)
{
    const bool is_nan = std::isnan(result);
    set_flags(flag_if(result == 0, psw::Z) | flag_if(result < 0 || is_nan, psw::S));
    return is_nan ? quiet_nan : std::bit_cast<uint32_t>(result);
}

// The low 32 bits of a whole number; 0 for a NaN and for whatever does not fit 64 bits.
uint32_t integer_with_flags(double whole)
{
    constexpr double int64_limit = 0x1p63;
    const int64_t integer = std::abs(whole) < int64_limit ? static_cast<int64_t>(whole) : 0;
    return with_flags(static_cast<uint32_t>(integer), false, false);
}

} // namespace

void op_fpp(int32_t reg2, int32_t reg1, int32_t sub_op)
{
    float_op_table[sub_op].handler(reg2, reg1, 0);
}

void op_cmpf_s(int32_t reg2, int32_t reg1, int32_t)
{
    float_with_flags(float_in(reg2) - float_in(reg1));
}

void op_addf_s(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = float_with_flags(float_in(reg2) + float_in(reg1));
}

void op_subf_s(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = float_with_flags(float_in(reg2) - float_in(reg1));
}

void op_mulf_s(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = float_with_flags(float_in(reg2) * float_in(reg1));
}

void op_divf_s(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = float_with_flags(float_in(reg2) / float_in(reg1));
}

void op_cvt_ws(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = float_with_flags(static_cast<float>(static_cast<int32_t>(cpu_regs[reg1])));
}

// Halves round upward. The sum is formed in double precision, or 0.49999997 would round to 1.
void op_cvt_sw(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = integer_with_flags(std::floor(double{float_in(reg1)} + 0.5));
}

void op_trnc_sw(int32_t reg2, int32_t reg1, int32_t)
{
    cpu_regs[reg2] = integer_with_flags(std::trunc(float_in(reg1)));
}

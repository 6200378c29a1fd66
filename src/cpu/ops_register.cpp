// Moves, arithmetic and logic between two registers.
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/state.h"

#include <utility>

namespace {

// `Word` says how the registers are read, signed or unsigned; `Wide` has twice its bits.
template <typename Word, typename Wide>
void multiply(int32_t reg1, int32_t reg2)
{
    // One operand is widened before multiplying, which makes the whole multiplication wide and
    // keeps the high word. 0xFFFFFFFF times 2 is -2 when signed and 0x1FFFFFFFE when unsigned.
    const Wide product =
        Wide{static_cast<Word>(cpu_regs[reg2])} * static_cast<Word>(cpu_regs[reg1]);
    // A product that goes to r30 overwrites its own high word, and never counts as an overflow.
    const bool overflow = !std::in_range<Word>(product) && reg2 != high_word_reg;
    // The high word goes first so that the low word wins when reg2 is r30. For 0x10000 * 0x10000,
    // r30 receives 1 and reg2 receives 0.
    cpu_regs[high_word_reg] = static_cast<uint32_t>(product >> 32);
    // Z and S judge the low word alone, so that same product sets Z as well as OV.
    cpu_regs[reg2] = with_flags_keeping_carry(static_cast<uint32_t>(product), overflow);
}

// Dividing in 64 bits keeps 0x80000000 / -1 from trapping the host.
template <typename Word>
void divide(int32_t reg1, int32_t reg2)
{
    // A signed 64-bit integer holds every value of either `Word`, so one type serves both
    // divisions.
    const int64_t divisor = static_cast<Word>(cpu_regs[reg1]);
    // A zero divisor leaves both result registers and all flags untouched, and raises no
    // exception.
    if (divisor == 0)
        return;
    const int64_t dividend = static_cast<Word>(cpu_regs[reg2]);
    const int64_t quotient = dividend / divisor;
    // Only 0x80000000 / -1 fails this test: the quotient 2^31 exceeds the signed range, so OV is
    // set and reg2 keeps 0x80000000.
    const bool overflow = !std::in_range<Word>(quotient);
    // The remainder takes the dividend's sign: -7 / 2 gives -3 and leaves -1. It is written first,
    // so the quotient wins when reg2 is r30.
    cpu_regs[high_word_reg] = static_cast<uint32_t>(dividend % divisor);
    cpu_regs[reg2] = with_flags_keeping_carry(static_cast<uint32_t>(quotient), overflow);
}

} // namespace

void op_mov(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = cpu_regs[reg1];
}

void op_add(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = add_with_flags(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_sub(int32_t reg1, int32_t reg2, int32_t)
{
    // reg2 is the minuend, and CY reports a borrow.
    cpu_regs[reg2] = subtract_with_flags(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_cmp(int32_t reg1, int32_t reg2, int32_t)
{
    subtract_with_flags(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_shl(int32_t reg1, int32_t reg2, int32_t)
{
    // The full register is passed as the count; the helper reduces it, so 33 shifts by 1.
    cpu_regs[reg2] = shift_left_with_flags(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_shr(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = shift_right_with_flags<uint32_t>(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_sar(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = shift_right_with_flags<int32_t>(cpu_regs[reg2], cpu_regs[reg1]);
}

void op_mul(int32_t reg1, int32_t reg2, int32_t)
{
    multiply<int32_t, int64_t>(reg1, reg2);
}

void op_mulu(int32_t reg1, int32_t reg2, int32_t)
{
    multiply<uint32_t, uint64_t>(reg1, reg2);
}

void op_div(int32_t reg1, int32_t reg2, int32_t)
{
    divide<int32_t>(reg1, reg2);
}

void op_divu(int32_t reg1, int32_t reg2, int32_t)
{
    divide<uint32_t>(reg1, reg2);
}

void op_or(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg2] | cpu_regs[reg1]);
}

void op_and(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg2] & cpu_regs[reg1]);
}

void op_xor(int32_t reg1, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg2] ^ cpu_regs[reg1]);
}

void op_not(int32_t reg1, int32_t reg2, int32_t)
{
    // Only reg1 is read; the old value of reg2 plays no part.
    cpu_regs[reg2] = with_flags_keeping_carry(~cpu_regs[reg1]);
}

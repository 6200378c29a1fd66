// Jumps and conditional branches.
#include "cpu/handlers.h"
#include "cpu/sign_extend.h"
#include "cpu/state.h"

using psw::CY, psw::OV, psw::S, psw::Z;

namespace {

// Clearing bit 0 rounds an odd address down, so 0x07000003 becomes 0x07000002.
constexpr uint32_t halfword_aligned(uint32_t value)
{
    return value & ~1U;
}

// cpu_pc still stands at the jump itself, so the displacement counts from there. A field of
// 0x3FFFFFC extends to -4 and lands four bytes before the jump.
void jump_by(int32_t disp26)
{
    cpu_pc += halfword_aligned(sign_extend_26(disp26));
}

// The run loop does not step over a branch, so both outcomes must move cpu_pc here. disp9_of has
// already cleared bit 0, and a field of 0x1FE extends to -2.
void branch_if(bool taken, int32_t disp9)
{
    if (taken)
        cpu_pc += sign_extend_9(disp9);
    else
        cpu_pc += length_of(fmt_bcond);
}

bool any_set(uint32_t flags)
{
    return (cpu_sysregs[PSW] & flags) != 0;
}

bool is_less()
{
    // After a compare, S is the sign of the wrapped difference and OV says that this sign is
    // wrong. 0x80000000 - 1 gives 0x7FFFFFFF with S clear and OV set, which still reads as less.
    return any_set(S) != any_set(OV);
}

bool is_less_or_equal()
{
    return is_less() || any_set(Z);
}

} // namespace

void op_jmp(int32_t reg1, int32_t, int32_t)
{
    cpu_pc = halfword_aligned(cpu_regs[reg1]);
}

void op_jr(int32_t disp26, int32_t, int32_t)
{
    jump_by(disp26);
}

void op_jal(int32_t disp26, int32_t, int32_t)
{
    // The link must be taken before jump_by changes cpu_pc; afterwards it would point behind the
    // target instead of behind the jal.
    cpu_regs[link_reg] = cpu_pc + length_of(fmt_jump);
    jump_by(disp26);
}

// The second eight conditions are the negations of the first eight.
// clang-format off
void op_bv (int32_t disp9, int32_t, int32_t) { branch_if(any_set(OV),         disp9); }
void op_bl (int32_t disp9, int32_t, int32_t) { branch_if(any_set(CY),         disp9); }
void op_be (int32_t disp9, int32_t, int32_t) { branch_if(any_set(Z),          disp9); }
void op_bnh(int32_t disp9, int32_t, int32_t) { branch_if(any_set(CY | Z),     disp9); }
void op_bn (int32_t disp9, int32_t, int32_t) { branch_if(any_set(S),          disp9); }
void op_br (int32_t disp9, int32_t, int32_t) { branch_if(true,                disp9); }
void op_blt(int32_t disp9, int32_t, int32_t) { branch_if(is_less(),           disp9); }
void op_ble(int32_t disp9, int32_t, int32_t) { branch_if(is_less_or_equal(),  disp9); }

void op_bnv(int32_t disp9, int32_t, int32_t) { branch_if(!any_set(OV),        disp9); }
void op_bnl(int32_t disp9, int32_t, int32_t) { branch_if(!any_set(CY),        disp9); }
void op_bne(int32_t disp9, int32_t, int32_t) { branch_if(!any_set(Z),         disp9); }
void op_bh (int32_t disp9, int32_t, int32_t) { branch_if(!any_set(CY | Z),    disp9); }
void op_bp (int32_t disp9, int32_t, int32_t) { branch_if(!any_set(S),         disp9); }
// The branch that is never taken still advances cpu_pc by its own two bytes.
void op_nop(int32_t disp9, int32_t, int32_t) { branch_if(false,               disp9); }
void op_bge(int32_t disp9, int32_t, int32_t) { branch_if(!is_less(),          disp9); }
void op_bgt(int32_t disp9, int32_t, int32_t) { branch_if(!is_less_or_equal(), disp9); }
// clang-format on

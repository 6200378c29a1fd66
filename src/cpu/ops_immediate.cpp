// Moves, arithmetic and logic with a 5-bit or a 16-bit constant. Arithmetic reads the constant
// signed; shifts and logic read it unsigned.
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/sign_extend.h"
#include "cpu/state.h"

// The constant covers -16 to 15, so 0x1F stores 0xFFFFFFFF. PSW is left alone.
void op_mov_imm(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = sign_extend_5(imm5);
}

void op_add_imm(int32_t imm5, int32_t reg2, int32_t)
{
    // The extended constant is added as an unsigned word: 5 plus 0x1F is 5 + 0xFFFFFFFF, which
    // gives 4 and sets CY.
    cpu_regs[reg2] = add_with_flags(cpu_regs[reg2], sign_extend_5(imm5));
}

void op_cmp_imm(int32_t imm5, int32_t reg2, int32_t)
{
    // The difference is dropped; only the flags remain.
    subtract_with_flags(cpu_regs[reg2], sign_extend_5(imm5));
}

void op_shl_imm(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = shift_left_with_flags(cpu_regs[reg2], imm5);
}

void op_shr_imm(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = shift_right_with_flags<uint32_t>(cpu_regs[reg2], imm5);
}

void op_sar_imm(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = shift_right_with_flags<int32_t>(cpu_regs[reg2], imm5);
}

// Unlike op_addi, this leaves the flags alone.
void op_movea(int32_t imm16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = cpu_regs[reg1] + sign_extend_16(imm16);
}

void op_movhi(int32_t imm16, int32_t reg1, int32_t reg2)
{
    // op_movea extends its constant's sign, so a pair that builds 0x12348000 needs 0x1235 here:
    // 0x12350000 + 0xFFFF8000 gives the wanted word.
    cpu_regs[reg2] = cpu_regs[reg1] + (imm16 << 16);
}

void op_addi(int32_t imm16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = add_with_flags(cpu_regs[reg1], sign_extend_16(imm16));
}

void op_ori(int32_t imm16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg1] | imm16);
}

void op_andi(int32_t imm16, int32_t reg1, int32_t reg2)
{
    // The constant has no bits above 15, so the upper half of the result is zero and S is always
    // cleared.
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg1] & imm16);
}

void op_xori(int32_t imm16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = with_flags_keeping_carry(cpu_regs[reg1] ^ imm16);
}

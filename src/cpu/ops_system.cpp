// System registers, interrupt control, and the instructions that do no work.
#include "cpu/handlers.h"
#include "cpu/state.h"

void op_ldsr(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_sysregs[imm5] = cpu_regs[reg2];
}

void op_stsr(int32_t imm5, int32_t reg2, int32_t)
{
    cpu_regs[reg2] = cpu_sysregs[imm5];
}

void op_ei(int32_t, int32_t, int32_t)
{
    cpu_sysregs[PSW] &= ~psw::ID;
}

void op_di(int32_t, int32_t, int32_t)
{
    cpu_sysregs[PSW] |= psw::ID;
}

// Reset sets NP, so a program must clear it before it can return from a maskable interrupt.
void op_reti(int32_t, int32_t, int32_t)
{
    const bool from_fatal = (cpu_sysregs[PSW] & psw::NP) != 0;
    cpu_pc = cpu_sysregs[from_fatal ? FEPC : EIPC];
    cpu_sysregs[PSW] = cpu_sysregs[from_fatal ? FEPSW : EIPSW];
}

// Stepping over these is their whole effect: trap enters no handler and halt does not wait.
void op_setf(int32_t, int32_t, int32_t) {}
void op_trap(int32_t, int32_t, int32_t) {}
void op_halt(int32_t, int32_t, int32_t) {}
void op_caxi(int32_t, int32_t, int32_t) {}
void op_muli(int32_t, int32_t, int32_t) {}
void op_maci(int32_t, int32_t, int32_t) {}
void op_invalid(int32_t, int32_t, int32_t) {}

// The handlers that the instruction tables point to, with the operands that each receives.
// Unless noted, cpu_pc already stands behind the instruction when its handler runs.
#pragma once

#include "cpu/decode.h"

// clang-format off
instruction_handler
    // ops_register.cpp: (reg1, reg2)
    op_mov, op_add, op_sub, op_cmp, op_shl, op_shr, op_sar,
    op_mul, op_div, op_mulu, op_divu, op_or, op_and, op_xor, op_not,

    // ops_immediate.cpp: (imm5, reg2)
    op_mov_imm, op_add_imm, op_cmp_imm, op_shl_imm, op_shr_imm, op_sar_imm,
    // ops_immediate.cpp: (imm16, reg1, reg2)
    op_movea, op_addi, op_ori, op_andi, op_xori, op_movhi,

    // ops_memory.cpp: (disp16, reg1, reg2)
    op_ld_b, op_ld_h, op_ld_w, op_in_b, op_in_h, op_in_w,
    // ops_memory.cpp: (reg2, disp16, reg1)
    op_st_b, op_st_h, op_st_w, op_out_b, op_out_h, op_out_w,

    // ops_branch.cpp: (reg1)
    op_jmp,
    // ops_branch.cpp: (disp26), with cpu_pc still at the instruction
    op_jr, op_jal,
    // ops_branch.cpp: (disp9), with cpu_pc still at the instruction
    op_bv,  op_bl,  op_be,  op_bnh, op_bn, op_br,  op_blt, op_ble,
    op_bnv, op_bnl, op_bne, op_bh,  op_bp, op_nop, op_bge, op_bgt,

    // ops_system.cpp: (imm5, reg2)
    op_ldsr, op_stsr,
    // ops_system.cpp: no operand is read
    op_ei, op_di, op_reti, op_setf, op_trap, op_halt, op_caxi, op_muli, op_maci, op_invalid,

    // ops_bitstring.cpp: (reg2, sub-opcode), which passes (reg2) on to the others
    op_bstr,
    op_sch0bsu, op_sch0bsd, op_sch1bsu, op_sch1bsd,
    op_orbsu, op_andbsu, op_xorbsu, op_movbsu, op_ornbsu, op_andnbsu, op_xornbsu, op_notbsu,

    // ops_float.cpp: (reg2, reg1, sub-opcode), which passes (reg2, reg1) on to the others
    op_fpp,
    op_cmpf_s, op_cvt_ws, op_cvt_sw, op_addf_s, op_subf_s, op_mulf_s, op_divf_s, op_trnc_sw;
// clang-format on

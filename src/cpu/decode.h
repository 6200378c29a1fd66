// How an instruction's bits select a table row and its operands, for run loop and disassembler.
#pragma once

#include <array>
#include <cstdint>

enum instruction_format : int32_t {
    fmt_reg = 1,
    fmt_imm5,
    fmt_bcond,
    fmt_jump,
    fmt_imm16,
    fmt_load,
    fmt_raw7, // the two raw formats are four bytes without operands; no row has them
    fmt_raw8,
    fmt_none,
    fmt_store,
    fmt_bitstring,
    fmt_float,
    fmt_invalid,
};

// The row's format decides which fields the operands carry: see handlers.h.
using instruction_handler = void(int32_t, int32_t, int32_t);

struct opcode_entry {
    instruction_format format;
    const char* mnemonic;
    instruction_handler* handler;
};

struct sub_op_entry {
    const char* name;
    instruction_handler* handler;
};

// Sub-opcode fields can hold more than this; such an instruction is stepped over.
constexpr int sub_op_count = 16;

extern const std::array<opcode_entry, 80> opcode_table;
extern const std::array<sub_op_entry, sub_op_count> bitstring_op_table;
extern const std::array<sub_op_entry, sub_op_count> float_op_table;

//              first halfword                 second halfword
//              15      10 9     5 4     0     15       10 9      0
// most         | opcode  | reg2  | reg1  |    |  imm16 or disp16  |
// short        | opcode  | reg2  | imm5  |
// jump         | opcode  |            disp26                      |
// branch       |100| cond  |    disp9    |
// bit string   | opcode  | reg2  | sub   |
// float        | opcode  | reg2  | reg1  |    |   sub    |        |
struct instruction {
    uint16_t first;
    uint16_t second;
};

// Fields come unsigned: whoever needs a signed value extends it.
// clang-format off
constexpr int32_t reg1_of(instruction i)             { return i.first & 0x1F; }
constexpr int32_t reg2_of(instruction i)             { return i.first >> 5 & 0x1F; }
constexpr int32_t imm5_of(instruction i)             { return i.first & 0x1F; }
constexpr int32_t imm16_of(instruction i)            { return i.second; }
constexpr int32_t disp9_of(instruction i)            { return i.first & 0x1FE; }
constexpr int32_t disp16_of(instruction i)           { return i.second; }
constexpr int32_t disp26_of(instruction i)           { return (i.first & 0x3FF) << 16 | i.second; }
constexpr int32_t bitstring_sub_op_of(instruction i) { return i.first & 0x1F; }
constexpr int32_t float_sub_op_of(instruction i)     { return i.second >> 10; }
// clang-format on

// A branch takes one more bit than the others, which makes its row 64 + cond.
inline const opcode_entry& row_of(instruction i)
{
    const bool is_branch = i.first >> 13 == 0b100;
    return opcode_table[i.first >> (is_branch ? 9 : 10)];
}

constexpr uint32_t length_of(instruction_format format)
{
    switch (format) {
    case fmt_jump:
    case fmt_imm16:
    case fmt_load:
    case fmt_raw7:
    case fmt_raw8:
    case fmt_store:
    case fmt_float:
        return 4;
    default:
        return 2;
    }
}

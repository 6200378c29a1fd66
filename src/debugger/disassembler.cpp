/*
 * Prints machine code as text, one instruction to a line. For each, cpu_disassemble builds an
 * instruction from two halfwords, and row_of finds its table row. The row's format decides both
 * how print_instruction lays out the operands and how far the address moves on, so a new format
 * needs a case in the switch as well as a length. No state is kept between calls; the caller holds
 * the returned address.
 */
#include "debugger/disassembler.h"

#include "bus/access.h"
#include "cpu/decode.h"
#include "cpu/handlers.h"
#include "cpu/sign_extend.h"

#include <cstdio>

namespace {

// The bus would align a halfword read; a listing from an odd address starts at that very byte.
uint16_t unaligned_halfword(uint32_t address)
{
    // The low byte comes first: the bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(mem_read8(address) | mem_read8(address + 1) << 8);
}

void print_bytes(const char* lead, uint16_t halfword)
{
    // Shows the bytes in memory order, padded with blanks and not zeros: 0x0A12 prints as "12  a".
    std::printf("%s%2x %2x", lead, halfword & 0xFF, halfword >> 8);
}

void print_bitstring(instruction i)
{
    // The sub-opcode is checked before it indexes the table; one past the end prints an error word
    // in place of a name.
    if (const int32_t sub_op = bitstring_sub_op_of(i); sub_op < sub_op_count)
        std::printf("%s, $%d", bitstring_op_table[sub_op].name, reg2_of(i));
    else
        std::printf("BError");
}

void print_float(instruction i)
{
    if (const int32_t sub_op = float_sub_op_of(i); sub_op < sub_op_count)
        std::printf("%s  $%d, $%d", float_op_table[sub_op].name, reg2_of(i), reg1_of(i));
    else
        std::printf("FError");
}

// Branches and jumps show their displacement, not their target.
void print_instruction(const opcode_entry& row, instruction i)
{
    const char* name = row.mnemonic;
    const int32_t reg1 = reg1_of(i);
    const int32_t reg2 = reg2_of(i);
    switch (row.format) {
    case fmt_reg:
        // op_jmp shares this format but shows one register only, so the handler has to tell it
        // apart.
        if (row.handler == op_jmp)
            std::printf("%s\t\t[$%d]", name, reg1);
        else
            std::printf("%s\t\t$%d, $%d", name, reg1, reg2);
        break;
    case fmt_imm5:
        std::printf("%s\t\t%d, $%d", name, sign_extend_5(imm5_of(i)), reg2);
        break;
    case fmt_bcond:
        std::printf("%s\t\t%d", name, sign_extend_9(disp9_of(i)));
        break;
    case fmt_jump:
        std::printf("%s\t\t%d", name, sign_extend_26(disp26_of(i)));
        break;
    case fmt_imm16:
        std::printf("%s\t\t%x, $%d, $%d", name, imm16_of(i), reg1, reg2);
        break;
    case fmt_load:
        std::printf("%s\t\t%d[$%d], $%d", name, sign_extend_16(disp16_of(i)), reg1, reg2);
        break;
    case fmt_store:
        std::printf("%s\t\t$%d, %d[$%d]", name, reg2, sign_extend_16(disp16_of(i)), reg1);
        break;
    case fmt_none:
        std::printf("%s", name);
        break;
    case fmt_bitstring:
        print_bitstring(i);
        break;
    case fmt_float:
        print_float(i);
        break;
    case fmt_raw7:
    case fmt_raw8:
        print_bytes("\t", i.first);
        print_bytes(" ", i.second);
        break;
    case fmt_invalid:
        print_bytes("\t", i.first);
        std::printf("  ;Invalid Opcode");
        break;
    }
}

} // namespace

uint32_t cpu_disassemble(uint32_t address, int count)
{
    for (; count > 0; --count) {
        // The second halfword is read even for a short instruction, since the length is known only
        // from the row.
        const instruction i{unaligned_halfword(address), unaligned_halfword(address + 2)};
        const opcode_entry& row = row_of(i);
        std::printf("\n%08x\t", address);
        print_instruction(row, i);
        address += length_of(row.format);
    }
    return address;
}

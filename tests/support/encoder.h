// An instruction encoder for the V810, shared by the tests, the demo and the benchmarks. Operands
// stand in the order of the debugger's listings: source first, destination last.
//
// It takes nothing from the emulator's tables, so that it can catch a fault in them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

using bytes = std::vector<uint8_t>;

namespace v810 {

// clang-format off
enum reg {
    r0,  r1,  r2,  r3,  r4,  r5,  r6,  r7,  r8,  r9,  r10, r11, r12, r13, r14, r15,
    r16, r17, r18, r19, r20, r21, r22, r23, r24, r25, r26, r27, r28, r29, r30, r31,
};

enum class condition {
    overflow,    lower,     equal,     not_higher, negative, always, less,     less_or_equal,
    no_overflow, not_lower, not_equal, higher,     positive, never,  not_less, greater,
};
// clang-format on

inline bytes join(std::initializer_list<bytes> pieces)
{
    bytes whole;
    for (const bytes& piece : pieces)
        whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

inline int size_of(const bytes& code)
{
    return static_cast<int>(code.size());
}

inline bytes halfword(int value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

inline bytes short_form(int opcode, int low_field, int high_field)
{
    return halfword(opcode << 10 | high_field << 5 | (low_field & 0x1F));
}

inline bytes long_form(int opcode, int second_halfword, reg reg1, reg reg2)
{
    return join({short_form(opcode, reg1, reg2), halfword(second_halfword)});
}

inline bytes jump_form(int opcode, int displacement)
{
    return join({halfword(opcode << 10 | (displacement >> 16 & 0x3FF)), halfword(displacement)});
}

inline bytes float_form(int sub_op, reg reg1, reg reg2)
{
    return long_form(0x3E, sub_op << 10, reg1, reg2);
}

// Displacements count bytes from the instruction's own address.
inline bytes branch(condition when, int displacement)
{
    return halfword(0x8000 | static_cast<int>(when) << 9 | (displacement & 0x1FF));
}

// clang-format off
inline bytes mov(reg from, reg to)  { return short_form(0x00, from, to); }
inline bytes add(reg from, reg to)  { return short_form(0x01, from, to); }
inline bytes sub(reg from, reg to)  { return short_form(0x02, from, to); }
inline bytes cmp(reg from, reg to)  { return short_form(0x03, from, to); }
inline bytes shl(reg from, reg to)  { return short_form(0x04, from, to); }
inline bytes shr(reg from, reg to)  { return short_form(0x05, from, to); }
inline bytes sar(reg from, reg to)  { return short_form(0x07, from, to); }
inline bytes mul(reg from, reg to)  { return short_form(0x08, from, to); }
inline bytes div(reg from, reg to)  { return short_form(0x09, from, to); }
inline bytes mulu(reg from, reg to) { return short_form(0x0A, from, to); }
inline bytes divu(reg from, reg to) { return short_form(0x0B, from, to); }
inline bytes or_(reg from, reg to)  { return short_form(0x0C, from, to); }
inline bytes and_(reg from, reg to) { return short_form(0x0D, from, to); }
inline bytes xor_(reg from, reg to) { return short_form(0x0E, from, to); }
inline bytes not_(reg from, reg to) { return short_form(0x0F, from, to); }

inline bytes mov(int imm5, reg to)  { return short_form(0x10, imm5, to); }
inline bytes add(int imm5, reg to)  { return short_form(0x11, imm5, to); }
inline bytes setf(int imm5, reg to) { return short_form(0x12, imm5, to); }
inline bytes cmp(int imm5, reg to)  { return short_form(0x13, imm5, to); }
inline bytes shl(int imm5, reg to)  { return short_form(0x14, imm5, to); }
inline bytes shr(int imm5, reg to)  { return short_form(0x15, imm5, to); }
inline bytes sar(int imm5, reg to)  { return short_form(0x17, imm5, to); }

inline bytes jmp(reg target)               { return short_form(0x06, target, 0); }
inline bytes ei()                          { return short_form(0x16, 0, 0); }
inline bytes trap(int vector)              { return short_form(0x18, vector, 0); }
inline bytes reti()                        { return short_form(0x19, 0, 0); }
inline bytes halt()                        { return short_form(0x1A, 0, 0); }
inline bytes ldsr(int sysreg, reg from)    { return short_form(0x1C, sysreg, from); }
inline bytes stsr(int sysreg, reg to)      { return short_form(0x1D, sysreg, to); }
inline bytes di()                          { return short_form(0x1E, 0, 0); }
inline bytes bit_string(int sub_op, reg r) { return short_form(0x1F, sub_op, r); }
inline bytes jr(int displacement)          { return jump_form(0x2A, displacement); }
inline bytes jal(int displacement)         { return jump_form(0x2B, displacement); }

inline bytes movea(int imm16, reg from, reg to) { return long_form(0x28, imm16, from, to); }
inline bytes addi(int imm16, reg from, reg to)  { return long_form(0x29, imm16, from, to); }
inline bytes ori(int imm16, reg from, reg to)   { return long_form(0x2C, imm16, from, to); }
inline bytes andi(int imm16, reg from, reg to)  { return long_form(0x2D, imm16, from, to); }
inline bytes xori(int imm16, reg from, reg to)  { return long_form(0x2E, imm16, from, to); }
inline bytes movhi(int imm16, reg from, reg to) { return long_form(0x2F, imm16, from, to); }

inline bytes ld_b(int disp, reg base, reg to)    { return long_form(0x30, disp, base, to); }
inline bytes ld_h(int disp, reg base, reg to)    { return long_form(0x31, disp, base, to); }
inline bytes ld_w(int disp, reg base, reg to)    { return long_form(0x33, disp, base, to); }
inline bytes in_b(int disp, reg base, reg to)    { return long_form(0x38, disp, base, to); }
inline bytes in_h(int disp, reg base, reg to)    { return long_form(0x39, disp, base, to); }
inline bytes caxi(int disp, reg base, reg to)    { return long_form(0x3A, disp, base, to); }
inline bytes in_w(int disp, reg base, reg to)    { return long_form(0x3B, disp, base, to); }
inline bytes st_b(reg from, int disp, reg base)  { return long_form(0x34, disp, base, from); }
inline bytes st_h(reg from, int disp, reg base)  { return long_form(0x35, disp, base, from); }
inline bytes st_w(reg from, int disp, reg base)  { return long_form(0x37, disp, base, from); }
inline bytes out_b(reg from, int disp, reg base) { return long_form(0x3C, disp, base, from); }
inline bytes out_h(reg from, int disp, reg base) { return long_form(0x3D, disp, base, from); }
inline bytes out_w(reg from, int disp, reg base) { return long_form(0x3F, disp, base, from); }

inline bytes cmpf_s(reg from, reg to)  { return float_form(0x0, from, to); }
inline bytes cvt_ws(reg from, reg to)  { return float_form(0x2, from, to); }
inline bytes cvt_sw(reg from, reg to)  { return float_form(0x3, from, to); }
inline bytes addf_s(reg from, reg to)  { return float_form(0x4, from, to); }
inline bytes subf_s(reg from, reg to)  { return float_form(0x5, from, to); }
inline bytes mulf_s(reg from, reg to)  { return float_form(0x6, from, to); }
inline bytes divf_s(reg from, reg to)  { return float_form(0x7, from, to); }
inline bytes trnc_sw(reg from, reg to) { return float_form(0xB, from, to); }
// clang-format on

// Two instructions, which rely on r0 holding 0.
inline bytes load(uint32_t value, reg to)
{
    return join({movhi(static_cast<int>(value >> 16), r0, to),
                 ori(static_cast<int>(value & 0xFFFF), to, to)});
}

// A body of these two must be shorter than 254 bytes, which is as far as a branch reaches.
inline bytes repeat_while(condition again, std::initializer_list<bytes> body)
{
    const bytes code = join(body);
    return join({code, branch(again, -size_of(code))});
}

inline bytes unless(condition skip, std::initializer_list<bytes> body)
{
    const bytes code = join(body);
    return join({branch(skip, 2 + size_of(code)), code});
}

constexpr uint32_t reset_vector = 0xFFFFFFF0;

// A ROM image of `data`, then `program`, which runs on reset, then the `handler` of all interrupts.
// The vectors, which fill the image's last 512 bytes, jump there without touching a register.
inline bytes cartridge(const bytes& program, const bytes& handler = reti(), const bytes& data = {})
{
    const uint32_t program_address = 0xFF000000 + size_of(data); // the bus takes 27 bits of it
    const uint32_t handler_address = program_address + size_of(program);
    bytes vectors;
    for (uint32_t vector = 0xFFFFFE00; vector != 0; vector += 16) {
        const uint32_t target = vector == reset_vector ? program_address : handler_address;
        vectors = join({vectors, jr(static_cast<int>(target - vector)), bytes(12)});
    }
    return join({data, program, handler, vectors});
}

} // namespace v810

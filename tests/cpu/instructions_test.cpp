#include "bus/access.h"
#include "cpu/run.h"
#include "cpu/state.h"
#include "platform/log.h"
#include "support/files.h"
#include "support/machine.h"

#include <gtest/gtest.h>

#include <bit>

using namespace v810;
using psw::CY, psw::OV, psw::S, psw::Z;

namespace {

constexpr uint32_t all_flags = Z | S | OV | CY;
constexpr uint32_t other_psw_bits = 0xABCD0FF0;

void start_at(const bytes& code)
{
    power_on(code);
    cpu_pc = rom_base;
}

// One instruction, what r2 and r1 hold before it, and what r2, the flags and r30 hold after it.
struct operation {
    const char* name;
    bytes code;
    uint32_t r2, r1;
    uint32_t result, flags;
    uint32_t r30 = 0;
};

// Runs each case from all flags clear and from all set; only the `kept` ones may show through.
void check(uint32_t kept, std::initializer_list<operation> cases)
{
    for (const operation& c : cases) {
        for (const uint32_t before : {0U, all_flags}) {
            SCOPED_TRACE(c.name);
            start_at(c.code);
            cpu_regs[r1] = c.r1;
            cpu_regs[r2] = c.r2;
            cpu_sysregs[PSW] = other_psw_bits | before;
            auto expected = cpu_regs;
            expected[r2] = c.result;
            expected[r30] = c.r30;

            cpu_run(1);
            EXPECT_EQ(cpu_regs, expected);
            EXPECT_EQ(cpu_sysregs[PSW], other_psw_bits | (before & kept) | c.flags);
            EXPECT_EQ(cpu_pc, rom_base + c.code.size());
        }
    }
}

constexpr uint32_t f(float value)
{
    return std::bit_cast<uint32_t>(value);
}

// clang-format off
TEST(instructions, move)
{
    check(all_flags, {
        {"mov",                mov(r1, r2),           9, 0x80000000, 0x80000000, 0},
        {"mov 15",             mov(15, r2),           9, 0,          15,         0},
        {"mov -16",            mov(-16, r2),          9, 0,          0xFFFFFFF0, 0},
        {"movea is signed",    movea(0x8000, r1, r2), 9, 1,          0xFFFF8001, 0},
        {"movhi adds",         movhi(0x8001, r1, r2), 9, 0x00011234, 0x80021234, 0},
    });
}

TEST(instructions, add_and_subtract)
{
    check(0, {
        {"add",                 add(r1, r2),  2,          3,          5,          0},
        {"adding 0, no carry",  add(r1, r2),  0xFFFFFFFF, 0,          0xFFFFFFFF, S},
        {"carry out of bit 31", add(r1, r2),  0xFFFFFFFF, 1,          0,          Z | CY},
        {"overflow, no carry",  add(r1, r2),  0x7FFFFFFF, 1,          0x80000000, S | OV},
        {"overflow and carry",  add(r1, r2),  0x80000000, 0x80000000, 0,          Z | OV | CY},
        {"1 + -1 carries",      add(-1, r2),  1,          0,          0,          Z | CY},
        {"0 + -1 does not",     add(-1, r2),  0,          0,          0xFFFFFFFF, S},
        {"addi carries",   addi(1, r1, r2),   9,          0xFFFFFFFF, 0,          Z | CY},
        {"addi is signed", addi(-0x8000, r1, r2), 9,      0x80000000, 0x7FFF8000, OV | CY},
        {"borrow",              sub(r1, r2),  5,          0xFFFFFFFF, 6,          CY},
        {"negative, no borrow", sub(r1, r2),  0xFFFFFFFF, 0,          0xFFFFFFFF, S},
        {"sub overflows",       sub(r1, r2),  0x80000000, 1,          0x7FFFFFFF, OV},
        {"cmp stores nothing",  cmp(r1, r2),  1,          2,          1,          S | CY},
        {"cmp with -16",        cmp(-16, r2), 0xFFFFFFF0, 0,          0xFFFFFFF0, Z},
        {"5 is lower than -1",  cmp(-1, r2),  5,          0,          5,          CY},
    });
}

TEST(instructions, shift)
{
    check(0, {
        {"shl out of the top",   shl(r1, r2), 0x80000000, 1,  0,          Z | CY},
        {"a count of 32 is 0",   shl(r1, r2), 0x80000001, 32, 0x80000001, S},
        {"16 is not -16",        shl(16, r2), 0x00018000, 0,  0x80000000, S | CY},
        {"a count of 33 is 1",   shr(r1, r2), 0x80000001, 33, 0x40000000, CY},
        {"shr by 0",             shr(0, r2),  0x80000001, 0,  0x80000001, S},
        {"shr by 31",            shr(31, r2), 0x80000000, 0,  1,          0},
        {"sar, last bit out 0",  sar(r1, r2), 4,          2,  1,          0},
        {"sar, last bit out 1",  sar(r1, r2), 0x80000002, 2,  0xE0000000, S | CY},
        {"sar by 31",            sar(31, r2), 0x80000000, 0,  0xFFFFFFFF, S},
        {"sar by 0",             sar(0, r2),  0xFFFFFFFF, 0,  0xFFFFFFFF, S},
    });
}

TEST(instructions, logic)
{
    check(CY, {
        {"or",   or_(r1, r2),          0x80000003, 6,          0x80000007, S},
        {"and",  and_(r1, r2),         3,          6,          2,          0},
        {"xor",  xor_(r1, r2),         6,          6,          0,          Z},
        {"not",  not_(r1, r2),         9,          0x0000FFFF, 0xFFFF0000, S},
        {"ori",  ori(0x8001, r1, r2),  9,          0x80000001, 0x80008001, S},
        {"andi", andi(0xFFFF, r1, r2), 9,          0x80008001, 0x00008001, 0},
        {"xori", xori(0xFFFF, r1, r2), 9,          0x0000FF00, 0x000000FF, 0},
    });
}

TEST(instructions, multiply_and_divide)
{
    constexpr auto minus = [](uint32_t n) { return -n; };
    check(CY, {
        {"-3 * 2",        mul(r1, r2),  minus(3),   2,        minus(6),   S,      minus(1)},
        {"2^32",          mul(r1, r2),  0x10000,    0x10000,  0,          Z | OV, 1},
        {"2^31",          mul(r1, r2),  0x10000,    0x8000,   0x80000000, S | OV, 0},
        {"-2^31 fits",    mul(r1, r2),  0xFFFF0000, 0x8000,   0x80000000, S,      minus(1)},
        {"unsigned 2^31", mulu(r1, r2), 0x10000,    0x8000,   0x80000000, S,      0},
        {"largest mulu",  mulu(r1, r2), minus(1),   minus(1), 1,          OV,     minus(2)},
        {"7 / -2",        div(r1, r2),  7,          minus(2), minus(3),   S,      1},
        {"-7 / 2",        div(r1, r2),  minus(7),   2,        minus(3),   S,      minus(1)},
        {"-2^31 / -1",    div(r1, r2),  0x80000000, minus(1), 0x80000000, S | OV, 0},
        {"divu",          divu(r1, r2), 0x80000000, minus(1), 0,          Z,      0x80000000},
        {"largest divu",  divu(r1, r2), minus(1),   1,        minus(1),   S,      0},
    });
}

TEST(instructions, floating_point)
{
    constexpr uint32_t nan = 0x7FC00000;
    constexpr uint32_t infinity = 0x7F800000;
    check(0, {
        {"addf",              addf_s(r1, r2), f(1.5),     f(2.25),  f(3.75),    0},
        {"subf",              subf_s(r1, r2), f(1),       f(3),     f(-2),      S},
        {"subnormals stay",   addf_s(r1, r2), 1,          2,        3,          0},
        {"-0 has no sign",    mulf_s(r1, r2), f(-5),      f(0),     0x80000000, Z},
        {"divf",              divf_s(r1, r2), f(1),       f(4),     f(0.25),    0},
        {"1 / 0",             divf_s(r1, r2), f(1),       f(0),     infinity,   0},
        {"0 / 0",             divf_s(r1, r2), f(0),       f(0),     nan,        S},
        {"one NaN for all",   addf_s(r1, r2), 0xFFA00001, f(1),     nan,        S},
        {"cmpf, less",        cmpf_s(r1, r2), f(1),       f(2),     f(1),       S},
        {"cmpf, +0 and -0",   cmpf_s(r1, r2), f(0),       f(-0.0F), f(0),       Z},
        {"cmpf, infinities",  cmpf_s(r1, r2), infinity,   infinity, infinity,   S},

        {"cvt.ws is signed",  cvt_ws(r1, r2),  9, 0xFFFFFFFF,     f(-1),       S},
        {"cvt.ws rounds",     cvt_ws(r1, r2),  9, 16777217,       f(16777216), 0},
        {"cvt.ws of 0",       cvt_ws(r1, r2),  9, 0,              0,           Z},
        {"2.5",               cvt_sw(r1, r2),  9, f(2.5),         3,           0},
        {"-2.5",              cvt_sw(r1, r2),  9, f(-2.5),        0xFFFFFFFE,  S},
        {"-3.0",              cvt_sw(r1, r2),  9, f(-3),          0xFFFFFFFD,  S},
        {"just below a half", cvt_sw(r1, r2),  9, f(0.49999997F), 0,           Z},
        {"the low 32 bits",   cvt_sw(r1, r2),  9, f(5e9F),        705032704,   0},
        {"beyond 64 bits",    cvt_sw(r1, r2),  9, f(1e19F),       0,           Z},
        {"NaN",               cvt_sw(r1, r2),  9, nan,            0,           Z},
        {"trnc 1.7",          trnc_sw(r1, r2), 9, f(1.7F),        1,           0},
        {"trnc -1.7",         trnc_sw(r1, r2), 9, f(-1.7F),       0xFFFFFFFF,  S},
        {"trnc 3e9",          trnc_sw(r1, r2), 9, f(3e9F),        0xB2D05E00,  S},
        {"trnc infinity",     trnc_sw(r1, r2), 9, infinity,       0,           Z},
    });
}

TEST(instructions, that_do_no_work_only_step)
{
    check(all_flags, {
        {"setf",                setf(5, r2),              7, 0, 7, 0},
        {"trap",                trap(3),                  7, 0, 7, 0},
        {"halt",                halt(),                   7, 0, 7, 0},
        {"caxi",                caxi(0, r1, r2),          7, 0, 7, 0},
        {"div by 0",            div(r1, r2),              7, 0, 7, 0},
        {"divu by 0",           divu(r1, r2),             7, 0, 7, 0},
        {"invalid opcode",      short_form(0x1B, r1, r2), 7, 0, 7, 0},
        {"muli is two bytes",   short_form(0x32, r1, r2), 7, 0, 7, 0},
        {"maci is two bytes",   short_form(0x36, r1, r2), 7, 0, 7, 0},
        {"bit string",          bit_string(11, r2),       7, 0, 7, 0},
        {"bit string 16",       bit_string(16, r2),       7, 0, 7, 0},
        {"unused float row",    float_form(1, r1, r2),    7, 0, 7, 0},
        {"float sub-opcode 16", float_form(16, r1, r2),   7, 0, 7, 0},
    });
}
// clang-format on

TEST(instructions, r30_as_destination_gets_the_result_and_r0_is_ordinary)
{
    start_at(join({mul(r1, r30), div(r2, r30), mov(r30, r0)}));
    cpu_regs[r1] = 0x10000;
    cpu_regs[r2] = 3;
    cpu_regs[r30] = 0x10001;
    cpu_run(1);
    EXPECT_EQ(cpu_regs[r30], 0x10000U);
    EXPECT_EQ(cpu_sysregs[PSW] & OV, 0U);
    cpu_run(2);
    EXPECT_EQ(cpu_regs[r0], 0x5555U);
}

TEST(instructions, loads_extend_the_sign_and_port_input_does_not)
{
    const struct {
        const char* name;
        bytes code;
        uint32_t result;
    } cases[] = {
        {"ld.b", ld_b(-1, r1, r1), 0xFFFFFF84}, {"in.b", in_b(-1, r1, r1), 0x84},
        {"ld.h", ld_h(-1, r1, r1), 0xFFFF8483}, {"in.h", in_h(-1, r1, r1), 0x8483},
        {"ld.w", ld_w(-1, r1, r1), 0x84838281}, {"in.w", in_w(-1, r1, r1), 0x84838281},
    };
    for (const auto& c : cases) {
        start_at(c.code);
        mem_write32(0x05000000, 0x84838281);
        cpu_regs[r1] = 0x05000004;
        cpu_run(1);
        EXPECT_EQ(cpu_regs[r1], c.result) << c.name;
    }
}

TEST(instructions, stores_write_their_width_only)
{
    const struct {
        const char* name;
        bytes code;
        uint32_t word;
    } cases[] = {
        {"st.b", st_b(r2, -3, r1), 0xEEEE78EE}, {"out.b", out_b(r2, -3, r1), 0xEEEE78EE},
        {"st.h", st_h(r2, -3, r1), 0xEEEE5678}, {"out.h", out_h(r2, -3, r1), 0xEEEE5678},
        {"st.w", st_w(r2, -3, r1), 0x12345678}, {"out.w", out_w(r2, -3, r1), 0x12345678},
    };
    for (const auto& c : cases) {
        start_at(c.code);
        mem_write32(0x05000000, 0xEEEEEEEE);
        cpu_regs[r1] = 0x05000004;
        cpu_regs[r2] = 0x12345678;
        cpu_run(1);
        EXPECT_EQ(mem_read32(0x05000000), c.word) << c.name;
    }
}

TEST(instructions, jumps_land_on_even_addresses)
{
    const struct {
        const char* name;
        bytes code;
        uint32_t pc, r31 = 0;
    } cases[] = {
        {"jmp", jmp(r1), 6},
        {"jr forward", jr(0x101), 0x07000100},
        {"jr farthest back", jr(-0x2000000), 0x05000000},
        {"jal", jal(-2), 0x06FFFFFE, 0x07000004},
        {"branch farthest forward", branch(condition::always, 255), 0x070000FE},
        {"branch farthest back", branch(condition::always, -256), 0x06FFFF00},
    };
    for (const auto& c : cases) {
        start_at(c.code);
        cpu_regs[r1] = 7;
        cpu_run(1);
        EXPECT_EQ(cpu_pc, c.pc) << c.name;
        EXPECT_EQ(cpu_regs[r31], c.r31) << c.name;
    }
}

TEST(instructions, every_branch_condition_on_every_set_of_flags)
{
    // Bit n is set where the branch is taken with the flags CY OV S Z = n.
    // Conditions 8 to 15 are the negations.
    constexpr std::array<unsigned, 8> taken_on{0xF0F0, 0xFF00, 0xAAAA, 0xFFAA,
                                               0xCCCC, 0xFFFF, 0x3C3C, 0xBEBE};
    for (int cond = 0; cond < 16; ++cond) {
        for (uint32_t flags = 0; flags < 16; ++flags) {
            start_at(branch(static_cast<condition>(cond), 0x40));
            cpu_sysregs[PSW] = flags;
            cpu_run(1);
            const bool taken = (taken_on[cond % 8] >> flags & 1) == (cond < 8 ? 1 : 0);
            EXPECT_EQ(cpu_pc - rom_base, taken ? 0x40U : 2U) << cond << " on flags " << flags;
        }
    }
}

TEST(instructions, ldsr_and_stsr_name_their_registers_alike)
{
    start_at(join({ldsr(31, r1), stsr(31, r2), stsr(PIR, r10), di(), stsr(PSW, r11), ei()}));
    cpu_regs[r1] = 0xDEADBEEF;
    auto expected = cpu_regs;
    expected[r2] = 0xDEADBEEF;
    expected[r10] = 0x8300;
    expected[r11] = 0x9000;
    cpu_run(6);
    EXPECT_EQ(cpu_regs, expected);
    EXPECT_EQ(cpu_sysregs[PSW], 0x8000U);
}

TEST(instructions, reti_returns_through_the_pair_that_np_chooses)
{
    for (const bool np : {false, true}) {
        start_at(reti());
        cpu_sysregs = {/* EIPC */ 0x11, /* EIPSW */ 0x22, /* FEPC */ 0x33, /* FEPSW */ 0x44};
        cpu_sysregs[PSW] = np ? psw::NP : 0;
        cpu_run(1);
        EXPECT_EQ(cpu_pc, np ? 0x33U : 0x11U);
        EXPECT_EQ(cpu_sysregs[PSW], np ? 0x44U : 0x22U);
    }
}

TEST(instructions, bit_strings_log_themselves)
{
    start_at(join({bit_string(8, r3), bit_string(4, r0), bit_string(16, r0), bit_string(1, r31)}));
    cpu_run(4);
    std::fflush(err_log);
    EXPECT_EQ(read_file("test.log"), "\nUnhandled opcode! orbsu\n07000002\tORBSU  , $3"
                                     "\n07000004\tBError4, $0"
                                     "\nUnhandled opcode! sch0bsd\n07000008\tSCH0BSD, $31");
}

} // namespace

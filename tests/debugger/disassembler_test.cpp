#include "bus/memory_map.h"
#include "bus/vip_regs.h"
#include "debugger/disassembler.h"
#include "debugger/dumps.h"
#include "support/machine.h"

#include <gtest/gtest.h>

using testing::internal::CaptureStdout, testing::internal::GetCapturedStdout;

namespace {

TEST(disassembler, lists_each_format_and_steps_by_its_length)
{
    const struct {
        bytes code;
        std::string text;
    } cases[] = {
        // clang-format off
        {{0x41, 0x00},             "mov  \t\t$1, $2"},
        {{0x1F, 0x18},             "jmp  \t\t[$31]"},
        {{0x50, 0x50},             "shl  \t\t-16, $2"},
        {{0x45, 0x75},             "stsr \t\t5, $10"},
        {{0xFE, 0x85},             "be   \t\t-2"},
        {{0xFF, 0x9E},             "bgt  \t\t254"},
        {{0xFF, 0xAB, 0xFC, 0xFF}, "jr   \t\t-4"},
        {{0xA1, 0xBC, 0x00, 0x87}, "movhi\t\t8700, $1, $5"},
        {{0x83, 0xCC, 0xFC, 0xFF}, "ld.w \t\t-4[$3], $4"},
        {{0x83, 0xD4, 0xFE, 0xFF}, "st.h \t\t$4, -2[$3]"},
        {{0x00, 0x64},             "reti "},
        {{0x28, 0x7C},             "ORBSU  , $1"},
        {{0x10, 0x7C},             "BError"},
        {{0x41, 0xF8, 0x00, 0x10}, "addf.s   $2, $1"},
        {{0x41, 0xF8, 0x00, 0x3C}, "FErrorF  $2, $1"},
        {{0x41, 0xF8, 0x00, 0x40}, "FError"},
        {{0x05, 0x6C},             "\t 5 6c  ;Invalid Opcode"},
        {{0x00, 0xC8},             "\t 0 c8  ;Invalid Opcode"},
        // clang-format on
    };
    for (const auto& c : cases) {
        power_on(v810::join({{0xEE}, c.code})); // a listing may start at an odd address
        CaptureStdout();
        const uint32_t next = cpu_disassemble(rom_base + 1, 1);
        EXPECT_EQ(GetCapturedStdout(), "\n07000001\t" + c.text);
        EXPECT_EQ(next, rom_base + 1 + c.code.size()) << c.text;
    }
}

TEST(disassembler, leaves_the_registers_alone_where_a_dump_reads_them_in_order)
{
    power_on();
    CaptureStdout();
    cpu_disassemble(vip_address::XPSTTS, 4);
    GetCapturedStdout();

    CaptureStdout();
    cpu_dump_memory(vip_address::XPSTTS, 1);
    EXPECT_EQ(GetCapturedStdout(), "\n0005f840  000c 0000 0000ffff  0000 0000 00000000");
    EXPECT_EQ(vip_regs.XPSTTS, 0xFFF0);
}

} // namespace

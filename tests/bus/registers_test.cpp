#include "bus/access.h"
#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "support/machine.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(hw_regs, start_and_answer_writes_by_their_own_rules)
{
    const struct {
        const char* name;
        uint32_t address, at_start, after_00, after_ff;
    } cases[] = {
        // clang-format off
        {"CCR",          0x02000000, 0x6D, 0x6D, 0xFD},
        {"CCSR",         0x02000004, 0xFF, 0x64, 0xFE},
        {"CDTR",         0x02000008, 0x00, 0x00, 0xFF},
        {"CDRR",         0x0200000C, 0x00, 0x00, 0x00},
        {"SDLR",         0x02000010, 0x00, 0x00, 0x00},
        {"SDHR",         0x02000014, 0x00, 0x00, 0x00},
        {"TLR",          0x02000018, 0xFF, 0x00, 0xFF},
        {"THR",          0x0200001C, 0xFF, 0x00, 0xFF},
        {"TCR",          0x02000020, 0xE4, 0xE4, 0xFD},
        {"WCR",          0x02000024, 0xFC, 0xFC, 0xFF},
        {"SCR",          0x02000028, 0x4C, 0x4C, 0xFD},
        {"SCR repeated", 0x02FFFFE8, 0x4C, 0x4C, 0xFD},
        {"between two",  0x02000001, 0x00, 0x00, 0x00},
        {"behind all",   0x0200002C, 0x00, 0x00, 0x00},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        power_on();
        EXPECT_EQ(mem_read8(c.address), c.at_start);
        mem_write8(c.address, 0x00);
        EXPECT_EQ(mem_read8(c.address), c.after_00);
        mem_write8(c.address, 0xFF);
        EXPECT_EQ(mem_read8(c.address), c.after_ff);
    }
}

TEST(hw_regs, wide_accesses_reach_one_byte)
{
    power_on();
    mem_write32(0x02000018, 0x12345678);
    mem_write16(0x0200001C, 0x9ABC);
    EXPECT_EQ(mem_read16(0x02000018), 0x78U);
    EXPECT_EQ(mem_read32(0x0200001C), 0xBCU);
}

TEST(hw_regs, a_strobe_of_scr_latches_the_pad)
{
    const auto pad_after = [](uint32_t control) {
        power_on();
        mem_write8(0x02000028, control);
        return mem_read8(0x02000014) << 8 | mem_read8(0x02000010);
    };
    EXPECT_EQ(pad_after(0x04), 0x0002U) << "nothing is plugged in";

    const auto idle = std::exchange(read_pad, [] { return 0x8406; });
    for (const uint32_t control : {0x04, 0x20, 0x21, 0x24, 0x84})
        EXPECT_EQ(pad_after(control), 0x8406U) << control;
    for (const uint32_t control : {0x00, 0x01, 0x05, 0x25, 0x80})
        EXPECT_EQ(pad_after(control), 0U) << control;
    read_pad = idle;
}

TEST(vip_regs, each_register_keeps_its_own_value_and_the_gaps_read_all_ones)
{
    const std::set<uint32_t> plain{0x00, 0x02, 0x22, 0x24, 0x26, 0x28, 0x2A, 0x2E,
                                   0x30, 0x42, 0x44, 0x48, 0x4A, 0x4C, 0x4E, 0x60,
                                   0x62, 0x64, 0x66, 0x68, 0x6A, 0x6C, 0x6E, 0x70};
    const std::set<uint32_t> with_side_effects{0x04, 0x40};
    power_on();
    for (uint32_t offset = 0; offset < 0x80; offset += 2) {
        if (!with_side_effects.contains(offset))
            mem_write16(0x5F800 + offset, 0x1100 + offset);
    }
    for (uint32_t offset = 0; offset < 0x80; offset += 2) {
        if (with_side_effects.contains(offset))
            continue;
        EXPECT_EQ(mem_read16(0x5F800 + offset), plain.contains(offset) ? 0x1100 + offset : 0xFFFF);
    }
    EXPECT_EQ(mem_read16(0x40000), 0xFFFFU);
}

TEST(vip_regs, drawing_status_changes_as_it_is_polled)
{
    power_on();
    EXPECT_EQ(mem_read16(vip_address::XPSTTS), 0x000CU);
    EXPECT_EQ(mem_read16(vip_address::XPSTTS + 1), 0x0000U);
    mem_read16(vip_address::XPCTRL);
    EXPECT_EQ(mem_read16(vip_address::XPSTTS), 0xFFFCU);
    EXPECT_EQ(mem_read16(vip_address::XPSTTS), 0xFFF0U);
}

TEST(vip_regs, only_a_halfword_write_to_intclr_clears_pending_bits)
{
    power_on();
    mem_write16(vip_address::INTPND, 0x000F);
    mem_write8(vip_address::INTCLR, 0xFF);
    mem_write32(vip_address::INTCLR, 0xFFFFFFFF);
    mem_write16(vip_address::INTCLR, 0x0015); // bit 4 is not pending
    EXPECT_EQ(mem_read16(vip_address::INTPND), 0x000AU);
    EXPECT_EQ(mem_read16(vip_address::INTCLR), 0U);
    EXPECT_EQ(mem_read8(vip_address::INTPND), 0xFFU);
    EXPECT_EQ(mem_read32(vip_address::INTPND), 0xFFFFFFFFU);
}

} // namespace

#include "bus/access.h"
#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "cpu/run.h"
#include "cpu/state.h"
#include "support/machine.h"

#include <gtest/gtest.h>

using namespace v810;

namespace {

void set_timer(uint32_t control, uint32_t counter)
{
    mem_write8(0x02000018, counter);
    mem_write8(0x0200001C, counter >> 8);
    mem_write8(0x02000020, control);
}

TEST(run, starts_from_the_reset_vector_and_executes_exactly_its_count)
{
    power_on(cartridge(repeat_while(condition::always, {add(1, r1)})));
    EXPECT_EQ(cpu_sysregs, (std::array<uint32_t, 32>{0, 0, 0, 0, 0xFFF0, 0x8000, 0x8300, 0xE0}));
    cpu_run(0);
    cpu_run(-1);
    EXPECT_EQ(cpu_pc, 0xFFFFFFF0);
    cpu_run(1 + 2 * 1000);
    EXPECT_EQ(cpu_regs[r1], 1000U);
}

TEST(run, fetches_two_halfwords_even_for_a_short_instruction)
{
    power_on();
    cpu_pc = vip_address::XPSTTS; // reads as a two-byte mov; behind it lies XPCTRL
    cpu_run(1);
    EXPECT_EQ(vip_regs.XPSTTS, 0xFFF0);
}

TEST(timer, counts_instructions_and_is_never_reloaded)
{
    const struct {
        const char* name;
        uint32_t control, before, after;
        bool zero;
    } cases[] = {
        // clang-format off
        {"stopped",             0x10, 0x0001, 0x0001, false},
        {"borrows from THR",    0x01, 0x0100, 0x00FF, false},
        {"reaches zero",        0x01, 0x0001, 0x0000, true},
        {"wraps",               0x01, 0x0000, 0xFFFF, true},
        {"fast, one step left", 0x11, 0x000A, 0x0005, false},
        {"fast, below a step",  0x11, 0x0009, 0x0004, true},
        {"fast, wraps",         0x11, 0x0004, 0xFFFF, true},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        power_on();
        set_timer(c.control, c.before);
        cpu_run(1);
        EXPECT_EQ(hw_regs.THR * 256U + hw_regs.TLR, c.after);
        EXPECT_EQ((hw_regs.TCR & 0x02) != 0, c.zero);
        EXPECT_EQ(cpu_pc, 0xFFFFFFF2) << "its interrupt is not enabled";
    }
}

TEST(timer, interrupts_before_the_fetch)
{
    power_on();
    set_timer(0x09, 2);
    cpu_run(2);
    EXPECT_EQ(cpu_sysregs[EIPC], 0xFFFFFFF2);
    EXPECT_EQ(cpu_pc, 0xFFFFFE12) << "the handler's first instruction has run";
}

TEST(interrupt, saves_the_state_and_enters_its_vector)
{
    const struct {
        const char* name;
        uint32_t psw;
        int level;
        uint32_t vector, new_psw;
    } cases[] = {
        // clang-format off
        {"NP does not mask",       0x00008001, 4,  0xFFFFFE40, 0x0005D001},
        {"the level replaces I",   0x00030000, 4,  0xFFFFFE40, 0x00055000},
        {"a level equal to I",     0x00000000, 0,  0xFFFFFE00, 0x00015000},
        {"I goes no higher",       0x000F0000, 15, 0xFFFFFEF0, 0x000F5000},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        power_on();
        vip_regs.INTENB = 0x4008;
        cpu_sysregs[PSW] = c.psw;
        cpu_interrupt(c.level);
        EXPECT_EQ(cpu_pc, c.vector);
        EXPECT_EQ(cpu_sysregs[ECR], c.vector & 0xFFFF);
        EXPECT_EQ(cpu_sysregs[PSW], c.new_psw);
        EXPECT_EQ(cpu_sysregs[EIPC], 0xFFFFFFF0);
        EXPECT_EQ(cpu_sysregs[EIPSW], c.psw);
        EXPECT_EQ(vip_regs.INTPND, 0x4008);
    }
}

TEST(interrupt, leaves_no_trace_when_refused)
{
    const struct {
        const char* name;
        uint32_t psw;
        int level;
    } cases[] = {
        {"ID", 0x1000, 4}, {"EP", 0x4000, 4},   {"below I", 0x50000, 4},
        {"16", 0, 16},     {"negative", 0, -2}, {"largest", 0, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        power_on();
        vip_regs.INTENB = 0x4008;
        cpu_sysregs[PSW] = c.psw;
        const auto before = cpu_sysregs;
        cpu_interrupt(c.level);
        EXPECT_EQ(cpu_sysregs, before);
        EXPECT_EQ(cpu_pc, 0xFFFFFFF0);
        EXPECT_EQ(vip_regs.INTPND, 0);
    }
}

} // namespace

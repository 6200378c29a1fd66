/*
 * Drives the display loop with made-up keys and tiny generated programs. The first test feeds
 * keystrokes through keyboard hooks. The others load a cartridge whose interrupt handler counts in
 * r1, run one frame and read the outcome from the CPU's registers and, in one test, the timer.
 * Registers have to be set after `power_on`, which clears them.
 */
#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "cpu/state.h"
#include "support/headless.h"
#include "support/machine.h"
#include "video/display_loop.h"
#include "video/frame.h"

#include <gtest/gtest.h>

#include <utility>

using namespace v810;

namespace {

TEST(display_loop, a_key_chooses_the_mode_by_its_two_digit_bits)
{
    const headless_video video;
    // The order matters: a key without both bits of 0x30 leaves the mode as it was. Escape, 'Q'
    // and space keep the 5, and 'o' keeps the 1 of 'q'. '6' and '?' have both bits, but their low
    // four bits, 6 and 15, are no mode and give 0.
    const std::pair<int, int> cases[] = {{'5', 5}, {'\x1B', 5}, {'Q', 5}, {' ', 5},
                                         {'6', 0}, {'q', 1},    {'o', 1}, {'?', 0}};
    // Static, because the hooks are plain function pointers and their lambdas can capture nothing.
    static int next_key = 0;
    install_keyboard_hooks([] { return next_key; }, [] { return std::exchange(next_key, 0); });
    for (const auto& [typed, mode] : cases) {
        next_key = typed;
        EXPECT_EQ(choose_display_mode(), typed);
        EXPECT_EQ(display_mode, mode) << typed;
    }
    install_keyboard_hooks(nullptr, nullptr);
}

TEST(display_loop, a_frame_runs_slices_that_begin_with_their_interrupts)
{
    const struct {
        const char* name;
        uint16_t intenb;
        uint8_t scr;
        uint32_t slices, interrupts, last_cause;
    } cases[] = {
        // clang-format off
        {"pad only, 2 is read", 0xBFF7, 0x48, 3, 3, 0xFE00},
        {"video comes first",   0x4000, 0x48, 3, 3, 0xFE40},
        {"video, no pad",       0x0008, 0xC8, 1, 1, 0xFE40},
        {"neither",             0x0000, 0x49, 1, 0, 0xFFF0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const headless_video video;
        power_on(cartridge(branch(condition::always, 0), join({add(1, r1), reti()})));
        // Clears NP, so that interrupts are accepted from the first slice on.
        cpu_sysregs[PSW] = 0;
        vip_regs.INTENB = c.intenb;
        hw_regs.SCR = c.scr;
        hw_regs.TCR = timer_enable; // counts the instructions
        key[KEY_2] = 1;
        run_frame();
        // The timer counts down from 0xFFFF, so the difference is the number of instructions run:
        // 24,000 for three slices. Where no interrupt came, ECR still holds 0xFFF0.
        EXPECT_EQ(0xFFFFU - (hw_regs.THR << 8 | hw_regs.TLR), c.slices * 8000);
        EXPECT_EQ(cpu_regs[r1], c.interrupts);
        EXPECT_EQ(cpu_sysregs[ECR], c.last_cause);
    }
}

TEST(display_loop, a_cartridge_gets_no_interrupt_until_it_has_cleared_np)
{
    // It takes 20,000 instructions to get there, which is in the third slice of five.
    const bytes program = join({load(10000, r2), repeat_while(condition::not_equal, {add(-1, r2)}),
                                ldsr(PSW, r0), branch(condition::always, 0)});
    const std::pair<uint16_t, uint32_t> cases[] = {{0x0000, 0xFE00}, {0x4000, 0xFE40}};
    for (const auto& [intenb, cause] : cases) {
        SCOPED_TRACE(intenb ? "video" : "pad");
        const headless_video video;
        power_on(cartridge(program, join({add(1, r1), reti()})));
        vip_regs.INTENB = intenb;
        key[KEY_4] = 1; // has to be read in the first slice, with NP set
        run_frame();
        // Slices begin after 0, 8000, 16,000, 24,000 and 32,000 instructions. NP is still set at
        // the first three, so only the last two bring an interrupt.
        EXPECT_EQ(cpu_regs[r1], 2U);
        EXPECT_EQ(cpu_sysregs[ECR], cause);
    }
}

} // namespace

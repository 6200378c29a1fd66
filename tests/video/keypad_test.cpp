/*
 * Holds keys down by writing straight into the key array and checks what read_keypad makes of
 * them: the 16-bit word it returns, and frame_skip, which it sets on the side.
 */
#include "platform/display.h"
#include "support/headless.h"
#include "video/keypad.h"

#include <gtest/gtest.h>

namespace {

TEST(keypad, each_key_has_its_bit)
{
    const headless_video video;
    const int by_bit[] = {KEY_W, KEY_X /* no button */,
                          KEY_M, KEY_N,
                          KEY_H, KEY_G,
                          KEY_I, KEY_L,
                          KEY_F, KEY_S,
                          KEY_C, KEY_E,
                          KEY_B, KEY_V,
                          KEY_J, KEY_COMMA};
    // Bit 1 is set with no key held, so the round for KEY_X changes nothing.
    int expected = 0x0002;
    for (int bit = 0; bit < 16; ++bit) {
        EXPECT_EQ(read_keypad(), expected);
        key[by_bit[bit]] = 1;
        expected |= 1 << bit;
    }
    EXPECT_EQ(read_keypad(), 0xFFFF);
}

TEST(keypad, the_highest_digit_of_the_main_row_sets_the_speed)
{
    const headless_video video;
    const auto speed_after = [](std::initializer_list<int> held) {
        forget_keys();
        for (const int scancode : held)
            key[scancode] = 1;
        read_keypad();
        return frame_skip;
    };
    EXPECT_EQ(speed_after({KEY_9, KEY_3}), 9);
    // Neither key is a main-row digit, so the 9 from the call before stays; swapping these lines
    // would break the check.
    EXPECT_EQ(speed_after({KEY_0_PAD, KEY_Z}), 9);
    EXPECT_EQ(speed_after({KEY_0}), 0);
}

} // namespace

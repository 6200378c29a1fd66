/*
 * Puts characters and objects into video memory, sets the SPT pointers, and reads back the pixels
 * that draw_object_group leaves on a fresh canvas. The canvas has a margin of 7 pixels on the left
 * and top, so an object at x 0, y 0 starts at pixel (7, 7).
 */
#include "bus/vip_regs.h"
#include "support/scenery.h"
#include "video/colours.h"
#include "video/objects.h"
#include "video/surfaces.h"

#include <gtest/gtest.h>

namespace {

bitmap_handle drawn(int group, eye_view eye)
{
    bitmap_handle layer = create_canvas();
    draw_object_group(decode_all_objects(), layer.get(), group, eye);
    return layer;
}

// A group runs from the pointer of the group below to its own, both included: with 2 and 5, group
// 1 shows objects 2 to 5. Group 0 starts at object 0, and so does a group whose pointer is lower
// than the one below. Of 0x404 and 0x805 the low ten bits count, 4 and 5.
TEST(objects, a_group_reaches_down_to_the_last_object_of_the_one_below)
{
    const struct {
        const char* name;
        std::array<uint16_t, 4> spt;
        int group;
        const char* shown;
    } cases[] = {
        // clang-format off
        {"group 0",                 {2, 5, 0, 0},         0, "222....."},
        {"the boundary is shared",  {2, 5, 0, 0},         1, "..2222.."},
        {"equal pointers",          {0, 0, 6, 6},         3, "......2."},
        {"a lower pointer",         {0, 6, 3, 0},         2, "2222...."},
        {"ten bits count",          {0x404, 0x805, 0, 0}, 1, "....22.."},
        // clang-format on
    };
    const headless_video video;
    put_characters();
    for (int n = 0; n < 8; ++n)
        put_object(n, {.x = n * 8, .look = 1});
    for (const auto& c : cases) {
        vip_regs.SPT = c.spt;
        const bitmap_handle layer = drawn(c.group, mono_view);
        std::string shown;
        for (int n = 0; n < 8; ++n)
            shown += pixels(layer.get(), 7 + n * 8, 7, 1);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST(objects, each_eye_sees_its_own)
{
    const struct {
        const char* name;
        int eyes, parallax;
        eye_view eye;
        const char* row;
    } cases[] = {
        // clang-format off
        {"mono has no parallax",     vram::left,  -2,    mono_view, "..12341111.."},
        {"left",                     vram::left,  -2,    left_eye,  "....12341111"},
        {"right",                    vram::right, -2,    right_eye, "12341111...."},
        {"mono is not the right",    vram::right, 0,     mono_view, "............"},
        {"not for the right",        vram::left,  0,     right_eye, "............"},
        {"parallax has 14 bits",     vram::both,  0x400, right_eye, "............"},
        // clang-format on
    };
    const headless_video video;
    put_characters();
    // Parallax is subtracted for the left eye and added for the right: x -5 with parallax -2 lands
    // on canvas column 4 or 0. 0x400 moves the object 1024 pixels, off the canvas; cut to ten bits
    // it would be 0.
    for (const auto& c : cases) {
        put_object(0,
                   {.x = -5, .y = -7, .eyes = c.eyes, .parallax = c.parallax, .look = ramp_char});
        EXPECT_EQ(pixels(drawn(0, c.eye).get(), 0, 0, 12), c.row) << c.name;
    }
}

TEST(objects, the_lower_number_lies_on_top_and_lets_the_other_show_through)
{
    const headless_video video;
    put_characters();
    put_object(0, {.look = ramp_char | vram::hflip | vram::vflip | vram::palette(1)});
    put_object(1, {.look = 1});
    vip_regs.SPT[0] = 1;
    vip_regs.JPLT = {0xE4, 0x3C, 0, 0};
    use_vip_palettes = true;
    // Both flips turn the ramp's first row, values 01230000, into 00003210 on the last row. Value
    // 0 is transparent and shows object 1. Through 0x3C value 3 becomes colour 0, yet it still
    // covers, and 2 and 1 become colour 3.
    EXPECT_EQ(pixels(drawn(0, mono_view).get(), 7, 14, 8), "22221442");
}

} // namespace

/*
 * Paints BG maps onto an off-screen canvas and compares rows of pixels, read back as digits. Both
 * tests write characters and cells through the bus, call `draw_bgmap` and look at the 8 by 8
 * pixels where a cell belongs. `use_vip_palettes` decides whether the palette registers and BKCOL
 * count.
 */
#include "bus/vip_regs.h"
#include "support/scenery.h"
#include "video/bgmaps.h"
#include "video/surfaces.h"

#include <gtest/gtest.h>

namespace {

TEST(bgmap, paints_each_cell_flipped_as_it_asks)
{
    // Character 0x601 is 3 * 512 + 1, so it lies in the fourth block of characters, at 0x1E010.
    // Character 2 lies in the first.
    const struct {
        const char* name;
        int cell;
        const char *top, *bottom;
    } cases[] = {
        // clang-format off
        {"plain",             ramp_char,                             "12341111", "11111111"},
        {"bit 11 is ignored", ramp_char | 0x800,                     "12341111", "11111111"},
        {"hflip",             ramp_char | vram::hflip,               "11114321", "11111111"},
        {"vflip",             ramp_char | vram::vflip,               "11111111", "12341111"},
        {"both",              ramp_char | vram::hflip | vram::vflip, "11111111", "11114321"},
        {"another segment",   2,                                     "33333333", "33333333"},
        // clang-format on
    };
    const headless_video video;
    const bitmap_handle map = create_canvas();
    put_characters();
    for (const auto& c : cases) {
        // Column 63 and row 62 put the cell at x = 63 * 8 = 504 and y = 62 * 8 = 496; its last row
        // is 503.
        put_cell(13, 63, 62, c.cell);
        draw_bgmap(13, map.get());
        EXPECT_EQ(pixels(map.get(), 504, 496, 8), c.top) << c.name;
        EXPECT_EQ(pixels(map.get(), 504, 503, 8), c.bottom) << c.name;
    }
}

TEST(bgmap, takes_its_palettes_from_the_vip_only_during_a_frame)
{
    const headless_video video;
    const bitmap_handle map = create_canvas();
    put_characters();
    put_cell(0, 0, 0, ramp_char);
    put_cell(0, 1, 0, ramp_char | vram::palette(3));
    vip_regs.GPLT = {0xFFE4, 0, 0, 0x001B};
    vip_regs.BKCOL = 6;

    draw_bgmap(0, map.get());
    EXPECT_EQ(pixels(map.get(), 0, 0, 12), "123411111234");
    use_vip_palettes = true;
    draw_bgmap(0, map.get());
    // BKCOL 6 counts as 2, its low two bits, and pixel value 2 becomes colour 0 in both cells,
    // whatever the palette. In the second cell 0x1B turns value 0 into intensity 3, shown as 4,
    // and value 3 into intensity 0, shown as 1.
    EXPECT_EQ(pixels(map.get(), 0, 0, 12), "12.4111143.1");
}

} // namespace

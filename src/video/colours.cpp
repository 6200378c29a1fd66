/*
 * Builds the tables that turn pixel values into colour indexes, and the screen palette that gives
 * those indexes their shades. The tables follow the palette registers only while use_vip_palettes
 * is set. Both sides number their colours through grey_colour, so they stay in step.
 */
#include "video/colours.h"

#include "bus/vip_regs.h"
#include "platform/display.h"

#include <algorithm>

namespace {

constexpr uint8_t full_level = 63; // the palette's components have six bits

// A palette register holds two bits of intensity for each pixel value.
colour_table vip_colours(uint16_t palette_register)
{
    colour_table colours{};
    // Each value picks its own pair of bits: 0xE4 gives the values 0 to 3 the intensities 0 to 3.
    for (int value = 0; value < std::ssize(colours); ++value)
        colours[value] = grey_colour(palette_register >> 2 * value & 3);
    colours[vip_regs.BKCOL & 3] = transparent;
    return colours;
}

uint8_t limited(int level)
{
    return static_cast<uint8_t>(std::min<int>(level, full_level));
}

RGB grey(uint8_t level)
{
    return {level, level, level, 0};
}

} // namespace

palette_set current_palettes(const std::array<uint16_t, 4>& registers)
{
    palette_set palettes{plain_colours, plain_colours, plain_colours, plain_colours};
    if (use_vip_palettes)
        std::ranges::transform(registers, palettes.begin(), vip_colours);
    return palettes;
}

void set_shade_palette(int a, int b, int c)
{
    const std::array<uint8_t, intensity_count> levels{0, limited(a), limited(b), limited(c)};
    // Entries not set below stay black, index 0 among them.
    PALETTE palette{};
    for (int left = 0; left < intensity_count; ++left) {
        palette[grey_colour(left)] = grey(levels[left]);
        // Left 3 with right 1 is index 15, with red at levels[3] and blue at levels[1].
        for (int right = 0; right < intensity_count; ++right)
            palette[red_blue_colour(left, right)] = {levels[left], 0, levels[right], 0};
    }
    // Text keeps full brightness whatever the three levels are.
    palette[text_colour] = grey(full_level);
    load_palette(palette);
}

void set_even_shade_palette()
{
    set_shade_palette(21, 42, full_level);
}

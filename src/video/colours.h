// From a pixel value to a colour index, and from a colour index to a shade on the screen.
//
//   0        cleared background; masked copies skip it
//   1-4      the console's four intensities, in grey
//   8-23     a left-eye intensity in red mixed with a right-eye intensity in blue
//   255      text
#pragma once

#include <array>
#include <cstdint>

constexpr int intensity_count = 4;
constexpr uint8_t transparent = 0;
constexpr uint8_t text_colour = 255;

constexpr uint8_t grey_colour(int intensity)
{
    return static_cast<uint8_t>(1 + intensity);
}

constexpr int intensity_of(uint8_t colour)
{
    return colour == transparent ? 0 : colour - 1;
}

constexpr uint8_t red_blue_colour(int left_intensity, int right_intensity)
{
    return static_cast<uint8_t>(8 + left_intensity + intensity_count * right_intensity);
}

using colour_table = std::array<uint8_t, 4>;     // by pixel value
using palette_set = std::array<colour_table, 4>; // by palette number

constexpr colour_table plain_colours{grey_colour(0), grey_colour(1), grey_colour(2),
                                     grey_colour(3)};

// Set while a display frame is rendered. Outside one, the inspectors see raw pixel values.
inline bool use_vip_palettes = false;

// The palettes that GPLT or JPLT give at this moment, or else four times plain_colours.
palette_set current_palettes(const std::array<uint16_t, 4>& registers);

// Loads the screen's palette. The arguments are the levels of intensities 1 to 3, limited to 63.
void set_shade_palette(int a, int b, int c);

// Four even steps from black to white, for menus and inspectors.
void set_even_shade_palette();

// Characters: the 8x8 tiles of 2-bit pixels from which every picture is made.
#pragma once

#include "platform/bitmap.h"
#include "video/colours.h"

#include <array>
#include <cstdint>

constexpr int char_size = 8;
constexpr int char_count = 2048;

// Top row first; a row's leftmost pixel is in its lowest two bits.
using char_rows = std::array<uint16_t, char_size>;

// Character numbers count modulo char_count.
void fetch_char(int n, char_rows& out);

// Both painters fill the bitmap's top-left 8x8 square, and do not clip.
void draw_char(int n, BITMAP* bitmap, bool hflip, bool vflip, const colour_table& colours);
void decode_char_rows(const char_rows& rows, BITMAP* bitmap);

// Calls paint(index, square) for the 8x8 squares of a grid at the bitmap's top left, row by row.
template <typename Painter>
void paint_grid(BITMAP* bitmap, int columns, int rows, Painter paint)
{
    for (int index = 0; index < columns * rows; ++index) {
        const int x = index % columns * char_size;
        const int y = index / columns * char_size;
        if (const bitmap_handle square{create_sub_bitmap(bitmap, x, y, char_size, char_size)})
            paint(index, square.get());
    }
}

// BG maps: grids of 64x64 characters.
#pragma once

#include "video/characters.h"

#include <array>
#include <cstdint>

constexpr int bgmap_columns = 64;
constexpr int bgmap_pixels = bgmap_columns * char_size; // a map's width and its height

struct bgmap_cell {
    int32_t hflip;
    int32_t vflip;
    uint16_t char_number;
    uint8_t palette;
};

using bgmap_cells = std::array<bgmap_cell, size_t{bgmap_columns} * bgmap_columns>;

// An object's last word has this layout too.
bgmap_cell decode_cell(uint16_t word);

// Map numbers count modulo 16.
void decode_bgmap(int n, bgmap_cells& cells);

// Paints every pixel of a 512x512 bitmap.
void draw_bgmap(int n, BITMAP* bitmap);

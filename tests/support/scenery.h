// What the renderer's tests draw with.
#pragma once

#include "support/headless.h"
#include "support/vram_records.h"

// Its top row begins with the pixel values 0 1 2 3, which show as "1234" outside a frame. The rest
// is value 0.
constexpr int ramp_char = 0x601;

// Characters 1 to 3 are filled with that pixel value.
inline void put_characters()
{
    put(vram::char_address(ramp_char), vram::halfwords({0x00E4}));
    for (int value = 1; value <= 3; ++value)
        put(vram::char_address(value), bytes(16, static_cast<uint8_t>(value * 0x55)));
}

inline void put_cell(int map, int column, int row, int cell)
{
    put(vram::cell_address(map, column, row), v810::halfword(cell));
}

inline void put_world(int n, const vram::world& world)
{
    put(vram::world_address(n), encode(world));
}

inline void put_object(int n, const vram::object& object)
{
    put(vram::object_address(n), encode(object));
}

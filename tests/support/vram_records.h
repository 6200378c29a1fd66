// The records of video memory as a cartridge's author writes them. Like the encoder, this takes
// nothing from the emulator.
#pragma once

#include "support/encoder.h"

namespace vram {

constexpr uint32_t char_address(int n)
{
    return 0x6000 + n / 512 * 0x8000 + n % 512 * 16;
}

constexpr uint32_t cell_address(int map, int column, int row)
{
    return 0x20000 + map * 0x2000 + (row * 64 + column) * 2;
}

constexpr uint32_t world_address(int n)
{
    return 0x3D800 + n * 32;
}

constexpr uint32_t object_address(int n)
{
    return 0x3E000 + n * 8;
}

// Free memory between the last BG map and the worlds, and the PARAM_BASE that points there.
constexpr uint32_t param_address = 0x3C000;
constexpr int param_base = (param_address - 0x20000) / 2;

// The first word of a world, to be ORed with its map number. The eyes are also an object's.
constexpr int left = 0x8000;
constexpr int right = 0x4000;
constexpr int both = left | right;
constexpr int hbias = 0x1000;
constexpr int affine = 0x2000;
constexpr int objects = 0x3000;
constexpr int end = 0x0040;

// A BG-map cell or an object's look, to be ORed with its character number.
constexpr int hflip = 0x2000;
constexpr int vflip = 0x1000;

constexpr int palette(int n)
{
    return n << 14;
}

// clang-format off
struct world {
    int head = 0;
    int gx = 0, gp = 0, gy = 0;
    int mx = 0, mp = 0, my = 0;
    int width = 384, height = 224;
    int params = param_base;
};

struct object {
    int x = 0, y = 0;
    int eyes = both, parallax = 0;
    int look = 0;
};
// clang-format on

inline bytes halfwords(std::initializer_list<int> values)
{
    bytes all;
    for (const int value : values)
        all = v810::join({all, v810::halfword(value)});
    return all;
}

inline bytes encode(const world& w)
{
    return halfwords(
        {w.head, w.gx, w.gp, w.gy, w.mx, w.mp, w.my, w.width - 1, w.height - 1, w.params});
}

inline bytes encode(const object& o)
{
    return halfwords({o.x, o.eyes | (o.parallax & 0x3FFF), o.y, o.look});
}

} // namespace vram

// Worlds: the up to 32 layers of a frame, each a window onto a BG map or one group of objects.
#pragma once

#include "platform/bitmap.h"
#include "video/eye.h"
#include "video/objects.h"

#include <array>
#include <cstdint>

constexpr int world_count = 32;

enum world_kind : uint8_t { normal_world, hbias_world, affine_world, object_world };

struct world_attr {
    int32_t Lon; // shown to the left eye
    int32_t Ron; // shown to the right eye
    uint8_t BGM; // a world_kind
    uint8_t SCX; // the background's size in maps, as powers of two; they only limit W and H
    uint8_t SCY;
    int32_t OVER;    // not used in drawing
    int32_t End;     // neither this world nor any in front of it is drawn
    uint8_t BGMBase; // the BG map
    int32_t GX;      // the window's place on the screen: x, parallax, y
    int32_t GP;
    int32_t GY;
    int32_t MX; // its place in the map: x, parallax, y
    int32_t MP;
    int32_t MY;
    uint16_t W; // its size in pixels
    uint16_t H;
    uint16_t PARAM_BASE;          // the H-bias table, in halfwords from the first BG map
    uint16_t OVERPLANE_CHARACTER; // not used in drawing
};

using world_table = std::array<world_attr, world_count>;

// The group that the next object world draws: 3, 2, 1, 0, then 3 again.
inline int object_group = last_object_group;

void decode_world(int n, world_table& worlds);

// Lays worlds[n] over what the bitmap holds.
void render_world(int n, const world_table& worlds, BITMAP* bitmap, eye_view eye);

// A masked copy out of a 512x512 picture, which repeats once to the right and once downwards.
void blit_wrapped(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

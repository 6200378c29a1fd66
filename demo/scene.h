// The demo's pictures: a night landscape, the title and a friendly ghost.
#pragma once

#include "support/encoder.h"

// World numbers, from the front to the back.
enum layer {
    end_of_worlds = 26,
    ghost_world,
    title_world,
    forest_world,
    mountain_world,
    sky_world
};

constexpr int wave_period = 64; // in lines
constexpr int ghost_tiles = 4;  // across and down: objects 0 to 15, row by row

// All of video memory, as the program is to copy it there.
bytes paint_scene();

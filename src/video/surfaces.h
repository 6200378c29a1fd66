// The screen's size, and the bitmaps that exist for as long as a graphics mode is set.
#pragma once

#include "bus/vram.h"
#include "platform/bitmap.h"

#include <array>

inline int gfx_width = 320;
inline int gfx_height = 200;

// The painted BG maps; bgmap_cache_valid says which are current.
inline std::array<bitmap_handle, bgmap_count> bgmap_cache;

inline bitmap_handle left_eye_bitmap; // also takes the mono view
inline bitmap_handle right_eye_bitmap;
inline bitmap_handle composite_bitmap; // both eyes, as the display mode arranges them
inline bitmap_handle menu_bitmap;

// False when one of them could not be created.
bool create_surfaces();
void destroy_surfaces();

// A cleared bitmap of a BG map's size, 512x512.
bitmap_handle create_canvas();

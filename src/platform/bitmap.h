// The graphics library's memory bitmaps, always at 8 bits per pixel. They work without a display.
#pragma once

#include <allegro.h>

#include <memory>

struct bitmap_deleter {
    void operator()(BITMAP* bitmap) const;
};

// Empty when no bitmap exists, as after a creation that failed.
using bitmap_handle = std::unique_ptr<BITMAP, bitmap_deleter>;

// Cleared to colour 0.
bitmap_handle create_blank_bitmap(int width, int height);

// Writes a BMP file with the current palette; a failure is reported on standard output.
// The number takes the place of "%d" in the name, if it has one.
void save_picture(BITMAP* picture, const char* name_format, int number = 0);

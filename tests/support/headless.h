// The renderer without a display: a memory bitmap stands in for the screen.
#pragma once

#include "platform/bitmap.h"
#include "support/encoder.h"

#include <string>

// While one exists, the graphics library runs and the surfaces exist, on a machine just powered on.
struct headless_video {
    explicit headless_video(int width = 800, int height = 600);
    ~headless_video();

  private:
    bitmap_handle stand_in;
};

// Writes through the bus, as a program would.
void put(uint32_t address, const bytes& halfwords);

// The colours of `count` pixels from (x, y) rightwards, a digit each; '.' is colour 0.
std::string pixels(BITMAP* bitmap, int x, int y, int count);

// The viewer's looks into video memory. None runs the processor. In each inspector P saves the
// picture, and Escape or Q leaves.
#pragma once

#include "platform/display.h"

constexpr bool is_leave_key(int code)
{
    return code == escape || code == 'Q';
}

void view_chars();
void view_objects();
void view_bgmaps();
void view_worlds();

// Any memory drawn as characters, for finding the graphics in a cartridge.
void view_memory();

// Writes all world attributes to the log.
void print_worlds();

// Text on the graphics screen.
#pragma once

#include "platform/bitmap.h"

#include <initializer_list>

void draw_text(BITMAP* bitmap, const char* text, int x, int y);

// Fills the screen with these lines alone.
void show_menu(std::initializer_list<const char*> lines, int indent = 10);

// A display with a retrace and a keyboard, made out of a desktop window.
#pragma once

#include <allegro.h>

#include <string_view>

// Starts the graphics library and its keyboard. Returns null, or else the step that failed.
const char* start_display();

// Returns to text mode and shuts the library down, however far it was started.
void stop_display();

// Prints a question that read_key is to answer before any graphics mode is set.
bool ask_on_console(std::string_view question);

bool switch_to_graphics(int width, int height);

// Waits for the retrace, when there is a display, and loads the palette.
void load_palette(const PALETTE palette);

// The user may close the display at any time. It then counts as closed until the next start, no
// wait blocks, and every key read is Escape, which leads out of the screens one by one.
bool display_closed();

constexpr int escape = 27;

// Waits for a key and returns its character code. Keys that are held show in the library's `key`.
int read_key();

void wait_for_release(int scancode);

// Empties the key buffer, and makes every key read as up.
void forget_keys();

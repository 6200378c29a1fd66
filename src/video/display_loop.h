// Running the machine with live video, in both programs.
#pragma once

// Shows the display-mode menu, lets one key set display_mode and returns that key as typed.
int choose_display_mode();

// Runs the machine for frame_skip + 1 slices, and shows the result.
void run_frame();

// Runs frame after frame until Escape has been pressed and released, or the display is closed.
// Keys typed on the way are forgotten.
void display_loop();

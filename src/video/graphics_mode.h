// Into graphics and out again.
#pragma once

// Asks for a graphics mode, switches to it and creates the surfaces. Returns 1, or 0 with
// everything shut down again: after a failure, which it reports, or when the display was closed.
int select_graphics_mode();

// Returns 1.
int shutdown_graphics();

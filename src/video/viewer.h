#pragma once

// The debugger's video mode: a menu of the inspectors and the display loop. Returns 1 when the user
// has left it, 0 when no graphics mode was set.
int video_viewer();

// One display frame, from video memory to the screen.
#pragma once

enum stereo_mode {
    normal_mode, // the mono view
    interlaced_mode,
    over_under_mode,
    red_blue_mode,
    side_by_side_mode,
    cyberscope_mode, // the same picture as over_under_mode
};

inline stereo_mode display_mode = normal_mode;

// Waits for the retrace and shows a frame. While P is down it also saves the frame as the next
// "dsp%d.bmp", and returns only when P is released.
void render_display();

// The game pad, played on the keyboard.
#pragma once

// The slices that a frame runs beyond its first, 0 to 9.
inline int frame_skip = 0;

// Returns the pad word, a set bit for each button that is down. On the way, the highest digit key
// that is down sets frame_skip.
int read_keypad();

#pragma once

// The console's display, for each eye.
constexpr int display_width = 384;
constexpr int display_height = 224;

// Whose picture is drawn. The mono view shows what the left eye sees, without parallax.
enum eye_view { mono_view, left_eye, right_eye };

constexpr bool is_visible(eye_view eye, bool left_on, bool right_on)
{
    return eye == right_eye ? right_on : left_on;
}

// How far a parallax moves something to the right.
constexpr int parallax_shift(eye_view eye, int parallax)
{
    return eye == left_eye ? -parallax : eye == right_eye ? parallax : 0;
}

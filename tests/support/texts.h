// What more than one test expects the programs to print.
#pragma once

#include <string>

// Newlines at both ends belong to the expected output.
inline const std::string banner = "\nkorrin core v0.5\n  By the Tamsel Team\n";
// Starts on a new line but ends without one, so whatever is printed next follows the dash
// directly.
inline const std::string prompt = "\nV810-";
inline const std::string graphics_menu = "Select graphics mode:\n"
                                         " 1) 320x200 (VGA)\n"
                                         " 2) 640x480 (Vesa1)\n"
                                         " 3) 640x480 (Vesa2L)\n"
                                         " 4) 800x600 (Vesa1)\n"
                                         " 5) 800x600 (Vesa2L)\n";

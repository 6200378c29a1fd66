// What more than one test expects the programs to print.
#pragma once

#include <string>

inline const std::string banner = "\nkorrin core v0.5\n  By the Tamsel Team\n";
inline const std::string prompt = "\nV810-";

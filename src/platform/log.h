#pragma once

#include <cstdio>

// The diagnostic log, open from start-up to the end of the process. Its lines begin with a newline
// and end without one.
inline std::FILE* err_log = nullptr;

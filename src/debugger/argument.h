// The number that may follow a command's letter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What follows the letter of a command line, from the first ASCII byte that is no control
// character. Empty means that the command has no argument; blanks do count as one.
std::string_view argument_of(std::string_view line);

// Converts white space, a sign, "0x" in base 16 and at least one digit; the rest is ignored.
// A minus negates modulo 2^32, and a number that does not fit gives 0xFFFFFFFF.
std::optional<uint32_t> parse_number(std::string_view text, int base);

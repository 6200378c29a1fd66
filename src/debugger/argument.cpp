/*
 * Cuts the argument out of a command line and reads it as a 32-bit number, with optional blanks,
 * sign and hexadecimal prefix.
 */
#include "debugger/argument.h"

#include <algorithm>
#include <charconv>

namespace {

// Advances the caller's view only when the prefix is there.
bool skip(std::string_view& text, std::string_view prefix)
{
    const bool present = text.starts_with(prefix);
    if (present)
        text.remove_prefix(prefix.size());
    return present;
}

} // namespace

std::string_view argument_of(std::string_view line)
{
    const auto is_text = [](unsigned char byte) { return 0x20 <= byte && byte < 0x80; };
    // The first character is passed over unread, so the line must not be empty. A space counts as
    // text and stays for parse_number to drop.
    return {std::find_if(line.begin() + 1, line.end(), is_text), line.end()};
}

// strtoul will not do: it may be 64 bits wide, and it takes a bare "0x" for a number.
std::optional<uint32_t> parse_number(std::string_view text, int base)
{
    // When there are only blanks the search returns npos, which the minimum turns into the full
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = skip(text, "-");
    if (!negative)
        skip(text, "+");
    if (base == 16 && !skip(text, "0x"))
        skip(text, "0X");

    uint32_t value = 0;
    // Parsing stops at the first non-digit, so "12z" gives 12 in base 10.
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value, base).ec;
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return UINT32_MAX;
    // Negation wraps: "-1" gives 0xFFFFFFFF.
    return negative ? -value : value;
}

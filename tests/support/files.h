/*
 * Whole-file reads and writes in binary mode, so every byte passes unchanged; neither reports a
 * failure, and a write replaces the old content.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// Empty when the file does not exist.
inline std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// `Bytes` needs contiguous one-byte elements, since the element count serves as the byte count.
template <typename Bytes>
void write_file(const std::string& path, const Bytes& content)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
}

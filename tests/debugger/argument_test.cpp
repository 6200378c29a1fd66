#include "debugger/argument.h"

#include <gtest/gtest.h>

namespace {

TEST(argument, converts_as_a_32_bit_number)
{
    const struct {
        const char* line;
        int base;
        std::optional<uint32_t> value;
    } cases[] = {
        // clang-format off
        {"t10",                   16, 0x10},
        {"t\t\xC2\xA0 \t+0XaB,1", 16, 0xAB},
        {"t -0x1",                16, 0xFFFFFFFF},
        {"t -ffffffff",           16, 1},
        {"t 000000000001",        16, 1},
        {"t 100000000",           16, 0xFFFFFFFF},
        {"t -100000005",          16, 0xFFFFFFFF},
        {"i 1a",                  10, 1},
        {"i 0x4",                 10, 0},
        {"t 0x\n",                16, std::nullopt},
        {"t 0xg",                 16, std::nullopt},
        {"t -+1",                 16, std::nullopt},
        {"t - 1",                 16, std::nullopt},
        {"t \n",                  16, std::nullopt},
        {"t",                     16, std::nullopt},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_number(argument_of(c.line), c.base), c.value) << c.line;
}

} // namespace

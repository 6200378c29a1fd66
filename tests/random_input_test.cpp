// A cartridge is untrusted. These tests feed noise to the machine, for the sanitizers to watch.
// Their seed is fixed, unless --gtest_random_seed gives another.
#include "bus/access.h"
#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "cpu/run.h"
#include "cpu/state.h"
#include "debugger/disassembler.h"
#include "debugger/dumps.h"
#include "support/machine.h"
#include "support/scenery.h"
#include "video/frame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct noise {
    std::mt19937 engine{static_cast<uint32_t>(GTEST_FLAG_GET(random_seed))};

    uint32_t word()
    {
        return static_cast<uint32_t>(engine());
    }

    int below(int limit)
    {
        return static_cast<int>(word() % limit);
    }

    bytes of_length(size_t length)
    {
        bytes data(length);
        std::ranges::generate(data, [this] { return static_cast<uint8_t>(word()); });
        return data;
    }

    // Mostly within a few units of one of the edges, where the faults live.
    uint32_t near(std::initializer_list<uint32_t> edges)
    {
        return below(8) == 0 ? word() : edges.begin()[word() % edges.size()] + below(9) - 4;
    }
};

TEST(random_input, images_run_and_list)
{
    noise random;
    for (int round = 0; round < 60; ++round) {
        const uint32_t length = random.below(round % 2 ? 16 : 0x4000) * 2 + 1;
        power_on(random.of_length(length));
        const auto edgy = [&] {
            return random.near({0, 0x40000, 0x5F840, 0x5F870, 0x78000, 0x80000, 0x01000600,
                                0x02000020, 0x05010000, 0x06008000, rom_base + length, -length,
                                0x80000000, 0x4F000000, 0x5F000000, 0x7F800000});
        };
        testing::internal::CaptureStdout();
        // Random code soon jumps into the void, so it is put back into the image again and again.
        for (int leap = 0; leap < 200; ++leap) {
            std::ranges::generate(cpu_regs, edgy);
            cpu_sysregs[PSW] = random.word();
            cpu_interrupt(static_cast<int32_t>(random.near({0, 15, INT32_MAX})));
            cpu_pc = leap % 8 ? rom_base + random.word() % length : edgy();
            cpu_disassemble(cpu_pc, 2);
            cpu_dump_memory(edgy(), 1);
            cpu_run(40);
        }
        const std::string listing = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::ranges::count(listing, '\n'), 200 * 3);
    }
}

void put_extreme_world(int n, noise& random)
{
    const auto field = [&] {
        return static_cast<int>(random.near({0, 0, 224, 384, 512, 1024, 4096, 0x8000, -512U}));
    };
    const int head = random.below(0x10000) & ~vram::end;
    put_world(
        n, {head, field(), field(), field(), field(), field(), field(), field(), field(), field()});
}

TEST(random_input, video_memory_renders_in_every_mode)
{
    noise random;
    for (const auto& [width, height] : {std::pair{320, 200}, {640, 480}, {800, 600}}) {
        const headless_video video(width, height);
        put(0, random.of_length(vram_size));
        for (int mode = normal_mode; mode <= cyberscope_mode; ++mode) {
            put(vip_address::INTPND, random.of_length(0x80));
            for (int n = 0; n < 32; ++n)
                put_extreme_world(n, random);
            for (int n = 0; n < 1024; n += 2)
                put_object(n, {.x = random.below(560) - 24,
                               .y = random.below(560) - 24,
                               .parallax = random.below(16),
                               .look = random.below(0x10000)});
            display_mode = static_cast<stereo_mode>(mode);
            render_display();
            for (int y = 0; y < height; ++y)
                ASSERT_LE(*std::max_element(screen->line[y], screen->line[y] + width), 23)
                    << "a colour without a shade, in mode " << mode;
        }
    }
}

} // namespace

/*
 * Measures instruction throughput, the drawing of one BG map, and the composing of a whole red and
 * blue frame. The instruction benchmark runs a small cartridge assembled here. The two video
 * benchmarks take their scene loader as a function pointer, so one timed loop serves both the
 * demo's maps and noise. Setup stands before the first KeepRunning call, where timing begins.
 */
#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "cpu/run.h"
#include "support/files.h"
#include "support/machine.h"
#include "support/scenery.h"
#include "video/bgmaps.h"
#include "video/frame.h"
#include "video/surfaces.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace v810;

namespace {

// Walks over 256 words of work RAM again and again, and calls a subroutine for each.
bytes busy_program()
{
    const bytes subroutine = join({add(r3, r4), shl(1, r4), xori(0x55, r4, r4), jmp(r31)});
    const bytes rewind = join({load(0x05000000, r1), movea(256, r0, r2)});
    // The jump is relative to the call itself, the first instruction of `walk`. Going back over
    // `rewind` and the subroutine lands on the subroutine's start, so nothing may come between the
    // three.
    const bytes call = jal(-size_of(subroutine) - size_of(rewind));
    // The count in r2 must be the last thing changed, as its flags decide whether the loop goes
    // round again.
    const bytes walk =
        repeat_while(condition::not_equal, {call, ld_w(0, r1, r3), add(r4, r3), st_w(r3, 0, r1),
                                            add(4, r1), add(-1, r2)});
    return join(
        {unless(condition::always, {subroutine}), repeat_while(condition::always, {rewind, walk})});
}

void run_instructions(benchmark::State& state)
{
    constexpr int count = 1'000'000;
    power_on(cartridge(busy_program()));
    while (state.KeepRunningBatch(count))
        cpu_run(count);
    // A batch advances the iteration count by `count`, so it already counts instructions, not
    // calls.
    state.SetItemsProcessed(state.iterations());
}

// The demo's four maps, twice over.
void load_demo_maps()
{
    const std::string image = read_file(DEMO);
    put(0, {image.begin(), image.begin() + vram_size});
    const auto maps = image.begin() + bgmap_base;
    // Maps 0 to 3 are repeated as 4 to 7, so each of the frame's eight worlds has a map.
    put(vram::cell_address(4, 0, 0), {maps, maps + ptrdiff_t{4} * bgmap_size});
}

// The worst case: flips and transparent pixels that the host cannot foresee.
void load_noise()
{
    bytes noise(vram_size);
    // The engine keeps its default seed, so every run draws the same noise.
    std::ranges::generate(noise, [engine = std::mt19937()]() mutable { return engine(); });
    put(0, noise);
}

void paint_bgmap(benchmark::State& state, void (*load_scene)())
{
    const headless_video video;
    load_scene();
    while (state.KeepRunning())
        draw_bgmap(1, bgmap_cache[1].get());
}

// Eight full-screen BG worlds, and two object worlds of 64 objects.
void red_blue_frame(benchmark::State& state, void (*load_scene)())
{
    const headless_video video;
    load_scene();
    for (int map = 0; map < 8; ++map)
        put_world(31 - map, {.head = vram::both | map, .mx = 40 * map, .mp = map});
    put_world(23, {.head = vram::both | vram::objects});
    put_world(22, {.head = vram::both | vram::objects});
    put_world(21, {.head = vram::end});
    for (int n = 0; n <= 126; ++n)
        put_object(n, {.x = n % 16 * 24, .y = n / 16 * 24, .parallax = 2, .look = 200 + n});
    vip_regs.SPT = {0, 0, 63, 126};
    vip_regs.GPLT = vip_regs.JPLT = {0xE4, 0xE4, 0xE4, 0xE4};
    display_mode = red_blue_mode;

    render_display(); // fills the cache
    while (state.KeepRunning())
        render_display();
}

BENCHMARK(run_instructions);
BENCHMARK_CAPTURE(paint_bgmap, demo, load_demo_maps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_bgmap, noise, load_noise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(red_blue_frame, demo, load_demo_maps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(red_blue_frame, noise, load_noise)->Unit(benchmark::kMillisecond);

} // namespace

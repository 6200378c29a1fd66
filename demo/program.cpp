// Writes the sample cartridge: a program that copies the scene into video memory and then moves it
// on every video interrupt.
#include "bus/hw_regs.h"
#include "bus/memory_map.h"
#include "bus/vip_regs.h"
#include "cpu/state.h"
#include "scene.h"
#include "support/encoder.h"
#include "support/vram_records.h"
#include "video/eye.h"

#include <cstdio>
#include <fstream>

using namespace v810;
using enum condition;

namespace {

// The main loop only idles, so the interrupt handler has all registers to itself.
constexpr reg value = r1;
constexpr reg address = r2;
constexpr reg source = r3;
constexpr reg pad = r4;
constexpr reg frame = r10;
constexpr reg ghost_x = r11;
constexpr reg ghost_y = r12;

constexpr uint32_t pad_registers = 0x02000000;
constexpr int SDHR = 0x14;
constexpr int SCR = 0x28;
enum left_pad { right = 0x1, left = 0x2, down = 0x4, up = 0x8 }; // bits of SDHR
constexpr int frame_start_interrupt = 0x0008;

constexpr int fade_frames = 24;
constexpr int tile_size = 8;
constexpr int ghost_speed = 2; // pixels a frame

bytes store(reg from, uint32_t to)
{
    return join({load(to, address), st_h(from, 0, address)});
}

bytes set(uint32_t to, int constant)
{
    return join({movea(constant, r0, value), store(value, to)});
}

bytes copy_scene(int size)
{
    return join({
        load(rom_base, source), // the scene leads the image
        load(size, address),
        repeat_while(not_equal, {add(-4, address), mov(source, value), add(address, value),
                                 ld_w(0, value, value), st_w(value, 0, address), cmp(0, address)}),
    });
}

bytes start(int scene_size)
{
    return join({
        di(),
        set(pad_registers + SCR, pad_interrupt_inhibit),
        copy_scene(scene_size),
        set(vip_address::GPLT0, 0b11'10'01'00),
        set(vip_address::GPLT1, 0b11'10'00'00),
        set(vip_address::JPLT0, 0b11'10'00'00),
        set(vip_address::SPT3, ghost_tiles * ghost_tiles - 1),
        movea(176, r0, ghost_x),
        movea(120, r0, ghost_y),
        ldsr(PSW, r0), // clears NP and lets interrupts in
        set(vip_address::INTENB, frame_start_interrupt),
        branch(always, 0),
    });
}

bytes fade_in()
{
    return join({store(frame, vip_address::BRTA), mov(frame, value), shl(1, value),
                 store(value, vip_address::BRTB), store(value, vip_address::BRTC)});
}

// Moves a layer one pixel every 2^slowness frames. The extra 512 keeps the parallax from reaching
// left of the map, where nothing is drawn.
bytes scroll(layer world, int slowness)
{
    constexpr int MX = 8;
    return join({mov(frame, value), shr(slowness, value), andi(511, value, value),
                 addi(512, value, value), store(value, vram::world_address(world) + MX)});
}

// The offsets stay where they are; the title starts one line further into them each frame.
bytes wave()
{
    constexpr int PARAM_BASE = 18;
    return join({andi(wave_period - 1, frame, value), shl(1, value),
                 addi(vram::param_base, value, value),
                 store(value, vram::world_address(title_world) + PARAM_BASE)});
}

bytes move_while(int button, reg coordinate, int step, int limit)
{
    return join(
        {andi(button, pad, value),
         unless(equal, {addi(-limit, coordinate, value), unless(equal, {add(step, coordinate)})})});
}

bytes steer()
{
    constexpr int ghost_size = ghost_tiles * tile_size;
    return join({
        set(pad_registers + SCR, pad_interrupt_inhibit | pad_hardware_read),
        load(pad_registers, address),
        in_b(SDHR, address, pad),
        move_while(right, ghost_x, ghost_speed, display_width - ghost_size),
        move_while(left, ghost_x, -ghost_speed, 0),
        move_while(down, ghost_y, ghost_speed, display_height - ghost_size),
        move_while(up, ghost_y, -ghost_speed, 0),
    });
}

bytes place_ghost()
{
    constexpr int object_size = 8, JX = 0, JY = 4;
    bytes code = load(vram::object_address(0), address);
    for (int n = 0; n < ghost_tiles * ghost_tiles; ++n) {
        const int x = n % ghost_tiles * tile_size;
        const int y = n / ghost_tiles * tile_size;
        code = join({code, addi(x, ghost_x, value), st_h(value, n * object_size + JX, address),
                     addi(y, ghost_y, value), st_h(value, n * object_size + JY, address)});
    }
    return code;
}

// The pad is left alone until the fade is over. By then the digit that chose the display mode is
// up again, and does not set the speed as well.
bytes next_frame()
{
    return join({
        add(1, frame),
        addi(-fade_frames, frame, value),
        unless(greater, {fade_in()}),
        addi(-fade_frames, frame, value),
        unless(less, {steer()}),
        place_ghost(),
        scroll(sky_world, 4),
        scroll(mountain_world, 2),
        scroll(forest_world, 0),
        wave(),
        set(vip_address::INTCLR, frame_start_interrupt),
        reti(),
    });
}

bytes demo_image()
{
    const bytes scene = paint_scene();
    return cartridge(start(size_of(scene)), next_frame(), scene);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: write_demo FILE\n", stderr);
        return 1;
    }
    const bytes image = demo_image();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.data()), std::ssize(image));
    file.close();
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
}

// The real korrin_run, mostly playing the demo.
#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "support/desktop.h"
#include "support/files.h"
#include "support/texts.h"
#include "support/vram_records.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::ElementsAre;

namespace {

// The ghost's face, 8 pixels down from its top: from 4 pixels in, white with two black eyes.
constexpr int ghost_x = 176, face_y = 128;

bool has_ghost_at(const screenshot& shot, int x)
{
    const std::string_view face = "######....####....######";
    for (int i = 0; i < std::ssize(face); ++i) {
        if (shot.at(x + 4 + i, face_y) != (face[i] == '#' ? 0xFFFFFFU : 0))
            return false;
    }
    return true;
}

// Its forehead, where it starts out; the parallax leaves this pixel white.
bool has_ghost(const screenshot& shot)
{
    return shot.at(ghost_x + 16, face_y - 4) == 0xFFFFFF;
}

bool answer_menus(const desktop& desk, const std::string& size_key, const std::string& mode_key)
{
    if (!desk.choose_graphics_mode(size_key) || !desk.shows_text(10, 10, "Select display mode:"))
        return false;
    desk.tap({mode_key});
    return true;
}

bool start_playing(const desktop& desk, const std::string& size_key, const std::string& mode_key)
{
    return answer_menus(desk, size_key, mode_key) && desk.shows(has_ghost);
}

// Shows the pad word in the display's first 8 pixels, as a row of character 0 in even shades.
bytes pad_monitor()
{
    using namespace v810;
    constexpr uint32_t world = vram::world_address(31), W = 14, H = 16;
    constexpr uint32_t pad_registers = 0x02000000, SDLR = 0x10, SDHR = 0x14, SCR = 0x28;
    const auto set = [](uint32_t address, int value) {
        return join({load(address, r1), load(value, r2), st_h(r2, 0, r1)});
    };
    const bytes one_cell = join({set(world, vram::both), set(world + W, 7), set(world + H, 7)});
    const bytes even_shades =
        join({set(vip_address::GPLT0, 0b11'10'01'00), set(vip_address::BRTA, 27),
              set(vip_address::BRTB, 53), set(vip_address::BRTC, 27)});
    const bytes copy_pad =
        join({set(pad_registers + SCR, pad_interrupt_inhibit | pad_hardware_read),
              in_b(SDLR, r4, r1), st_b(r1, 0, r3), in_b(SDHR, r4, r1), st_b(r1, 1, r3)});
    return cartridge(join({one_cell, even_shades, load(vram::char_address(0), r3),
                           load(pad_registers, r4), repeat_while(condition::always, {copy_pad})}));
}

bool shows_pad_word(const desktop& desk, uint32_t word)
{
    return desk.shows([word](const screenshot& shot) {
        bool alike = true;
        for (int x = 0; x < 8; ++x)
            alike = alike && shot.at(x, 0) == 0x555555 * (word >> 2 * x & 3);
        return alike;
    });
}

void expect_end(process& runner, int status, const std::string& output)
{
    EXPECT_EQ(runner.finish(), status);
    EXPECT_EQ(runner.output(), banner + output);
    EXPECT_EQ(runner.errors(), "");
    EXPECT_TRUE(eventually([&] { return !runner.has_shared_memory(); }));
}

TEST(runner, plays_saves_frames_follows_the_pad_and_ends_on_escape)
{
    const desktop desk;
    process runner({KORRIN_RUN, DEMO}, {desk.variable()});
    ASSERT_TRUE(desk.shows_text(10, 10, "Select graphics mode:"));
    EXPECT_EQ(runner.output(), banner + graphics_menu);
    desk.tap({"6", "0", "Escape"}); // no answers
    ASSERT_TRUE(start_playing(desk, "3", "0"));
    ASSERT_TRUE(desk.shows([](const screenshot& shot) { return has_ghost_at(shot, ghost_x); }));
    EXPECT_EQ(desk.look().width, 640);

    const auto start = steady_clock::now();
    desk.hold("s");
    ASSERT_TRUE(desk.shows([](const screenshot& shot) { return has_ghost_at(shot, 0); }));
    desk.release("s");
    EXPECT_GT(steady_clock::now() - start, 1400ms) << "88 steps at 60 frames a second";

    ASSERT_TRUE(desk.save_frame("dsp0.bmp"));
    PALETTE palette;
    const bitmap_handle frame = saved_picture("dsp0.bmp", palette);
    EXPECT_THAT((std::array{frame->w, frame->h}), ElementsAre(512, 512));
    EXPECT_EQ(pixels(frame.get(), 2, face_y, 28), "1144444411114444111144444411");
    EXPECT_THAT((std::array{palette[1].g, palette[2].g, palette[3].g, palette[4].g}),
                ElementsAre(0, 19, 38, 63));

    ASSERT_TRUE(desk.escape_from_loop([&] { return desk.look().width == 0; }));
    expect_end(runner, 0, graphics_menu);
    EXPECT_FALSE(std::filesystem::exists("dsp1.bmp")) << "one picture for one press";
}

TEST(runner, has_its_keys_at_their_us_places_under_another_layout)
{
    // By key code. The other keys of the main block are held all along, and must press nothing.
    const std::map<int, uint32_t> buttons{
        {25, 0x0001}, {26, 0x0800}, {31, 0x0040},                             // W E I
        {39, 0x0200}, {41, 0x0100}, {42, 0x0020}, {43, 0x0010}, {44, 0x4000}, // S F G H J
        {46, 0x0080}, {54, 0x0400}, {55, 0x2000}, {56, 0x1000}, {57, 0x0008}, // L C V B N
        {58, 0x0004}, {59, 0x8000},                                           // M comma
    };
    const int others[] = {20, 21, 24, 27, 28, 29, 30, 32, 34, 35, 38,
                          40, 45, 47, 48, 49, 51, 52, 53, 60, 61, 94};
    const desktop desk;
    desk.set_layout("ru");
    write_file("pad.vb", pad_monitor());
    process runner({KORRIN_RUN, "pad.vb"}, {desk.variable()});
    ASSERT_TRUE(answer_menus(desk, "1", "0") && shows_pad_word(desk, 0x0002));

    for (const int code : others)
        desk.hold(std::to_string(code));
    for (const auto& [code, mask] : buttons) {
        desk.hold(std::to_string(code));
        ASSERT_TRUE(shows_pad_word(desk, 0x0002 | mask)) << code;
        desk.release(std::to_string(code));
    }
    EXPECT_FALSE(std::filesystem::exists("dsp0.bmp"));
    desk.hold("33"); // P
    EXPECT_TRUE(saved_picture("dsp0.bmp"));
}

TEST(runner, reports_a_frame_that_it_cannot_save_and_numbers_on)
{
    const desktop desk;
    std::filesystem::create_directory("dsp0.bmp");
    process runner({KORRIN_RUN, DEMO}, {desk.variable()});
    ASSERT_TRUE(start_playing(desk, "4", "4"));
    desk.hold("p");
    ASSERT_TRUE(eventually([&] { return runner.output().ends_with("\nError writing dsp0.bmp"); }));
    desk.release("p");
    desk.hold("s"); // once the ghost has left, P has been seen up
    ASSERT_TRUE(desk.shows([](const screenshot& shot) { return !has_ghost(shot); }));

    ASSERT_TRUE(desk.save_frame("dsp1.bmp"));
    const bitmap_handle frame = saved_picture("dsp1.bmp");
    EXPECT_THAT((std::array{frame->w, frame->h}), ElementsAre(768, 224));
}

TEST(runner, ends_quietly_when_its_window_is_closed)
{
    const desktop desk;
    const std::function<bool()> ways_in[] = {
        [&] { return desk.shows_text(10, 10, "Select graphics mode:"); },
        [&] { return desk.choose_graphics_mode("1") && desk.shows_text(10, 10, "Select display"); },
        [&] { return start_playing(desk, "5", "0"); },
    };
    for (const auto& reach_screen : ways_in) {
        process runner({KORRIN_RUN, DEMO}, {desk.variable()});
        ASSERT_TRUE(reach_screen());
        desk.click_close_button();
        expect_end(runner, 0, graphics_menu);
    }
}

TEST(runner, fails_when_its_display_is_lost)
{
    const desktop desk;
    process runner({KORRIN_RUN, DEMO}, {desk.variable()});
    ASSERT_TRUE(start_playing(desk, "4", "0"));
    desk.cut_connection();
    expect_end(runner, 1, graphics_menu + "\nError: the display was lost\n");
}

TEST(runner, leaves_nothing_behind_on_ctrl_c_or_when_killed)
{
    for (const int signal : {SIGINT, SIGKILL}) {
        SCOPED_TRACE(signal);
        const desktop desk;
        process runner({KORRIN_RUN, DEMO}, {desk.variable()});
        ASSERT_TRUE(start_playing(desk, "4", "0"));
        runner.send_signal(signal);
        expect_end(runner, 128 + signal, graphics_menu);
    }
}

TEST(runner, says_which_step_into_graphics_failed)
{
    const struct {
        std::string refused;
        bool after_choice;
        std::string output;
    } cases[] = {
        {"install_keyboard", false, "\nError installing the keyboard\n"},
        {"set_gfx_mode 320", false, graphics_menu + "\nError showing the graphics-mode menu\n"},
        {"set_gfx_mode 800", true, graphics_menu + "\nError setting the graphics mode\n"},
        {"create_bitmap 768", true, graphics_menu + "\nError creating the bitmaps\n"},
    };
    const desktop desk;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        process runner({KORRIN_RUN, DEMO},
                       {desk.variable(), "LD_PRELOAD=" REFUSALS, "REFUSE=" + c.refused,
                        "ASAN_OPTIONS=verify_asan_link_order=0"});
        ASSERT_TRUE(!c.after_choice || desk.choose_graphics_mode("4"));
        expect_end(runner, 1, c.output);
    }
}

TEST(runner, gives_its_head_start_and_then_fails_without_a_display)
{
    // The reset jump and 0x200000 - 1 more: the first of these two is the last instruction to run.
    using namespace v810;
    write_file("count.vb",
               cartridge(join({load(0xFFFFE, r1), repeat_while(condition::not_equal, {add(-1, r1)}),
                               bit_string(4, r1), bit_string(4, r2)})));
    process runner({KORRIN_RUN, "count.vb"});
    expect_end(runner, 1, "\nError starting the graphics library: no display\n");
    EXPECT_EQ(read_file("v810_err.txt"), "\nff00000e\tBError4, $1");
}

} // namespace

// The real korrin_run, playing the demo.
#include "support/desktop.h"
#include "support/files.h"
#include "support/texts.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>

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

bool start_playing(const desktop& desk, const std::string& size_key, const std::string& mode_key)
{
    if (!desk.choose_graphics_mode(size_key) || !desk.shows_text(10, 10, "Select display mode:"))
        return false;
    desk.tap({mode_key});
    return desk.shows(has_ghost);
}

void expect_end(process& runner, int status, const std::string& output)
{
    EXPECT_EQ(runner.finish(), status);
    EXPECT_EQ(runner.output(), banner + output);
    EXPECT_EQ(runner.errors(), "");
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

TEST(runner, ends_on_ctrl_c)
{
    const desktop desk;
    process runner({KORRIN_RUN, DEMO}, {desk.variable()});
    ASSERT_TRUE(start_playing(desk, "4", "0"));
    runner.send_signal(SIGINT);
    expect_end(runner, 128 + SIGINT, graphics_menu);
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

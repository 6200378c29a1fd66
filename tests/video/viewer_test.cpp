// The real korrin's video mode.
#include "support/desktop.h"
#include "support/files.h"
#include "support/texts.h"

#include <gmock/gmock.h>

#include <random>

using testing::HasSubstr;

namespace {

// The debugger in its viewer, after the given commands.
struct debugger {
    // Declared before korrin, because korrin's start needs desk.variable(), and destroyed after
    // it, so the display outlives the process using it.
    desktop desk;
    process korrin;

    // The commands must bring their own line ends, since the v is appended directly.
    debugger(const std::string& rom, const std::string& commands)
        : korrin({KORRIN, rom}, {desk.variable()})
    {
        korrin.type(commands + "v\n");
    }

    // Runs even when an ASSERT has ended the test early, so each test also checks the exit status
    // and the error output.
    ~debugger()
    {
        EXPECT_EQ(korrin.finish(), 0);
        EXPECT_EQ(korrin.errors(), "");
    }

    bool at_main_menu() const
    {
        return desk.shows_text(10, 40, " <ESC> exits, 'P' saves a Picture");
    }

    bool back_at_prompt() const
    {
        return eventually([this] { return korrin.output().ends_with(graphics_menu + prompt); });
    }

    std::string answer_to(const std::string& command) const
    {
        // Measured before typing; otherwise the prompt already in the output would count as the
        // answer's end, or a quick answer would lose its beginning.
        const size_t start = korrin.output().size();
        korrin.type(command);
        EXPECT_TRUE(eventually([&] { return korrin.output().substr(start).ends_with(prompt); }));
        return korrin.output().substr(start);
    }

    bool enter(const std::string& size_key) const
    {
        // The main menu is awaited as well, so that keys tapped after this reach it and not the
        // mode selection.
        return desk.choose_graphics_mode(size_key) && at_main_menu();
    }

    // Waits for the page's label, and saves the page.
    bitmap_handle save_page(const std::string& label, const std::string& file) const
    {
        // Without this wait the key could save the page shown before. It is an EXPECT because
        // gtest's ASSERT needs a function returning void.
        EXPECT_TRUE(desk.shows_text(2, 2, label)) << file;
        desk.tap({"p"});
        bitmap_handle picture = saved_picture(file);
        EXPECT_TRUE(picture && picture->w == 512 && picture->h == 512) << file;
        // A blank bitmap stands in for a missing picture, so callers can read pixels without
        // checking for null; the failure is already recorded.
        return picture ? std::move(picture) : create_blank_bitmap(512, 512);
    }
};

// Long enough for the demo to fill video memory and fade in.
const std::string warm_up = "4 40\n";

// Outside a frame the ghost's outline and eyes, pixel value 1, are colour 2.
const std::string ghost_face = "2244444422224444222244444422";

TEST(viewer, inspectors_save_what_they_show)
{
    const debugger d(DEMO, warm_up);
    ASSERT_TRUE(d.enter("2"));

    d.desk.tap({"c", "space", "P"});
    const bitmap_handle chars = saved_picture("chr1.bmp");
    ASSERT_TRUE(chars);
    EXPECT_EQ(pixels(chars.get(), 0, 2, 8), "11111111") << "character 0, and no label";
    // The characters fill only the upper 256 of 512 rows, 64 by 32 cells of 8 pixels; (511, 255)
    // is the last pixel painted.
    EXPECT_EQ(pixels(chars.get(), 511, 255, 1) + pixels(chars.get(), 0, 256, 1), "1.");

    d.desk.tap({"q", "O"});
    const bitmap_handle objects = d.save_page("3", "obj1.bmp");
    // The saved picture keeps the canvas margin of 7 pixels that the screen leaves out, hence the
    // same spot is (178, 128) on the screen below.
    EXPECT_EQ(pixels(objects.get(), 7 + 178, 7 + 128, 28), ghost_face);
    EXPECT_EQ(d.desk.look().at(178, 128), 0x555555U) << "the screen shows no margin";
    d.desk.tap({"x", "x", "x"});
    ASSERT_TRUE(d.desk.shows_text(2, 2, "0"));
    EXPECT_TRUE(d.desk.shows([](const screenshot& shot) { return shot.at(178, 128) == 0; }))
        << "nothing is left of page 3";
    // On page 0 one more x leaves the inspector.
    d.desk.tap({"x"});
    ASSERT_TRUE(d.at_main_menu());

    d.desk.tap({"b", "x", "x", "x"});
    const bitmap_handle map = d.save_page("3", "bg_map3.bmp");
    EXPECT_EQ(pixels(map.get(), 0, 40, 16), "4444444444443331") << "the stem of the k";

    // The world inspector opens on 31, so four steps down reach 27.
    d.desk.tap({"Escape", "w", "x", "x", "x", "x"});
    const bitmap_handle world = d.save_page("27", "world27.bmp");
    EXPECT_EQ(pixels(world.get(), 178, 128, 28), ghost_face);

    d.desk.tap({"Escape", "q"});
    EXPECT_TRUE(d.back_at_prompt());
}

TEST(viewer, dumps_the_worlds_into_the_log_at_once)
{
    const debugger d(DEMO, "t 100000\n");
    ASSERT_TRUE(d.enter("1"));
    d.desk.tap({"p"});
    const auto log = [] { return read_file("v810_err.txt"); };
    // Each of the 32 worlds takes six lines, 192 in all. The other process may still be writing,
    // so the log is read again until it is complete.
    EXPECT_TRUE(eventually([&] { return std::ranges::count(log(), '\n') == 192; }));
    EXPECT_THAT(log(), HasSubstr("\nWorld Buff 28"
                                 "\n Lon: 1 Ron: 1 BGM: 1 SCX: 0 SCY: 0 OVER: 0 End: 0 BGMBase 3"
                                 "\n GX: 62 GP: -1 GY: 44"
                                 "\n MX: 0 MP: 0 MY: 0"
                                 "\n W: 256 H: 56 "
                                 "\n PARAM_BASE: 57344 OVERPLANE_CHARACTER: 0 "
                                 "\nWorld Buff 29"));
    d.desk.tap({"Escape"});
}

TEST(viewer, memory_inspector_moves_through_the_rom)
{
    bytes rom(0x10000);
    // With noise, a wrong start address or column count gives a visibly different picture.
    std::ranges::generate(rom, [engine = std::minstd_rand()]() mutable { return engine() >> 8; });
    write_file("noise.vb", rom);
    // The expected pixel value, 0 to 3. A character is 16 bytes, two per row, with four pixels in
    // a byte from the low bits up; an odd start is drawn from the even address below. With start 0
    // and 40 columns, pixel (13, 9) is in character 41, at byte 41 * 16 + 2 + 1 = 659, bits 2 and
    // 3. Right of the last column it is 0.
    const auto value_at = [&](int start, int columns, int x, int y) {
        const int row = (start & ~1) + (y / 8 * columns + x / 8) * 16 + y % 8 * 2;
        return x / 8 < columns ? rom[row + x % 8 / 4] >> x % 4 * 2 & 3 : 0;
    };

    // Each step goes on from where the last one ended. D and U move by a screen of 25 rows, d and
    // u by one row: 16000 + 640 at 40 columns, 15600 and 624 at 39. 2 cannot widen past 40, so the
    // four column keys end at 39. From 415 a row up would fall below zero and stops at 0.
    const struct {
        strings keys;
        int start, columns;
    } steps[] = {
        {{"r"}, 0, 40},
        {{"D", "d"}, 16640, 40},
        {{"comma", "less", "plus", "equal", "x"}, 16674, 40},
        {{"period", "greater", "minus", "underscore", "minus"}, 16639, 40},
        {{"2", "1", "exclam", "at", "u"}, 16015, 39},
        {{"U"}, 415, 39},
        {{"u"}, 0, 39},
        {{"h", "q", "d"}, 624, 39}, // the help page takes one key
    };
    const debugger d("noise.vb", "");
    ASSERT_TRUE(d.enter("1"));
    for (const auto& step : steps) {
        d.desk.tap(step.keys);
        ASSERT_TRUE(d.desk.shows([&](const screenshot& shot) {
            bool alike = true;
            // The value times 0x555555 gives the four greys from black to white.
            for (int i = 0; i < 320 * 200 && alike; ++i)
                alike = shot.at(i % 320, i / 320) ==
                        0x555555U * value_at(step.start, step.columns, i % 320, i / 320);
            return alike;
        })) << step.keys[0];
    }

    d.desk.tap({"p", "H"});
    EXPECT_TRUE(d.desk.shows_text(5, 50, "(1)/(2)shrink/expand the colums"));
    const bitmap_handle picture = saved_picture("rom1.bmp");
    ASSERT_TRUE(picture);
    // A saved pixel is the value plus 1. With 39 columns of 8 pixels, 311 is the last x that still
    // shows memory.
    EXPECT_EQ(getpixel(picture.get(), 311, 199), 1 + value_at(624, 39, 311, 199));
    // The help page swallows the x; the first Q then leaves the inspector and the second the
    // viewer.
    d.desk.tap({"x", "Q", "Q"});
}

TEST(viewer, plays_returns_to_the_prompt_and_opens_again)
{
    const debugger d(DEMO, "");
    const auto is_red_and_blue = [](const screenshot& shot) {
        return shot.at(192, 124) == 0xFF00FF;
    };
    const auto is_main_menu = [&] { return d.desk.look().has_text(10, 10, "Please chose:"); };

    ASSERT_TRUE(d.enter("4"));
    d.desk.tap({"d", "3"});
    ASSERT_TRUE(d.desk.shows(is_red_and_blue));
    d.desk.tap({"q"}); // never reaches the main menu, where it would end the viewer
    ASSERT_TRUE(d.desk.escape_from_loop(is_main_menu));

    d.desk.tap({"w", "x", "x"});
    const bitmap_handle forest = d.save_page("29", "world29.bmp");
    EXPECT_EQ(pixels(forest.get(), 100, 100, 1) + pixels(forest.get(), 100, 220, 1), "12")
        << "painted afresh, without the frames' palettes";
    EXPECT_EQ(d.desk.look().at(100, 220), 0x555555U) << "in the even shades";
    d.desk.tap({"q", "q"});
    ASSERT_TRUE(d.back_at_prompt());

    d.korrin.type("v\n");
    ASSERT_TRUE(d.enter("1"));
    d.desk.tap({"d", "Q"}); // keeps the mode, and leaves the viewer after the loop
    ASSERT_TRUE(d.desk.shows(is_red_and_blue));
    // A width of 0 means that the window is gone.
    EXPECT_TRUE(d.desk.escape_from_loop([&] { return d.desk.look().width == 0; }));
    EXPECT_TRUE(d.back_at_prompt());
}

TEST(viewer, frames_do_not_inherit_the_world_inspectors_maps)
{
    const debugger d(DEMO, warm_up);
    ASSERT_TRUE(d.enter("1"));
    // The inspector has to paint world 29 first, or there would be nothing for the frames to
    // inherit.
    d.desk.tap({"w", "x", "x", "q", "d", "0"});
    // Painted by the inspector, the forest is opaque and hides the mountains.
    EXPECT_TRUE(d.desk.shows([](const screenshot& shot) {
        return shot.at(176 + 16, 124) == 0xFFFFFF && shot.at(0, 157) != 0;
    }));
    d.desk.click_close_button();
}

TEST(viewer, closing_the_window_leaves_from_any_screen)
{
    const struct {
        strings keys;
        int x, y;
        const char* text;
    } screens[] = {
        {{}, 10, 10, "Please chose:"},
        {{"w"}, 2, 2, "31"},
        {{"r", "h"}, 5, 10, "Please chose:"},
        {{"d"}, 10, 10, "Select display mode:"},
    };
    const debugger d(DEMO, "");
    // Closes the window before a mode is chosen, a screen the loop below cannot cover because
    // enter() gets past it.
    ASSERT_TRUE(d.desk.shows_text(10, 10, "Select graphics mode:"));
    d.desk.click_close_button();
    ASSERT_TRUE(d.back_at_prompt());
    for (const auto& c : screens) {
        d.korrin.type("v\n");
        ASSERT_TRUE(d.enter("1"));
        d.desk.tap(c.keys);
        ASSERT_TRUE(d.desk.shows_text(c.x, c.y, c.text));
        d.desk.click_close_button();
        ASSERT_TRUE(d.back_at_prompt()) << c.text;
    }
    EXPECT_THAT(d.answer_to("r\n"), HasSubstr("$PSW 00008000\nfffffff0")) << "nothing has run";
}

TEST(viewer, no_key_stays_down_once_it_is_left)
{
    // Copies the pad's low byte to r2 for ever, and writes to the log while A is down.
    using namespace v810;
    // Writing 0x84 to the port at 0x28 starts a reading of the pad, whose low byte is then fetched
    // from 0x10. Bit 2 is A, the m key; only when it is set does the bit string instruction run.
    write_file("pad.vb", cartridge(join(
                             {ldsr(5, r0), load(0x02000000, r1), movea(0x84, r0, r3),
                              repeat_while(condition::always,
                                           {st_b(r3, 0x28, r1), in_b(0x10, r1, r2), andi(4, r2, r4),
                                            unless(condition::equal, {bit_string(4, r0)})})})));
    const debugger d("pad.vb", "t 10\n");
    ASSERT_TRUE(d.enter("1"));
    d.desk.tap({"d", "0"});
    d.desk.hold("m");
    // The log proves that the program saw the key down. Closing the window earlier could let the
    // test pass without a key ever having been held.
    ASSERT_TRUE(eventually([] { return !read_file("v810_err.txt").empty(); }));
    d.desk.click_close_button();
    ASSERT_TRUE(d.back_at_prompt());
    // With no key down the low byte is 2, as bit 1 is always set; an m still held would make it 6.
    EXPECT_THAT(d.answer_to("t 10\n"), HasSubstr("$02 00000002"));
}

} // namespace

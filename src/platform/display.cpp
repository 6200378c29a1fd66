#include "platform/display.h"

#include "platform/key_places.h"
#include "platform/log.h"
#include "platform/retrace.h"

#include <xalleg.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int console_width = 320;
constexpr int console_height = 200;
constexpr int console_indent = 10;
constexpr int console_line_height = 10;
constexpr int console_ink = 15; // white in the palette that a new window starts with

// Set on the library's event thread, or by a signal.
std::atomic<bool> closed = false;

// The library would shut down inside its own signal handler, where it often aborts. Instead, the
// display closes, and the signal takes effect once it has been stopped in good order.
std::atomic<int> deferred_signal = 0;

void defer_signal(int number)
{
    std::signal(number, SIG_DFL); // a second one does not wait
    deferred_signal = number;
    closed = true;
}

void raise_deferred_signal()
{
    if (deferred_signal == 0)
        return;
    std::fflush(nullptr);
    std::signal(deferred_signal, SIG_DFL);
    std::raise(deferred_signal);
}

// The library's own waits spin.
void nap()
{
    std::this_thread::sleep_for(5ms);
}

// Xlib cannot go on without its server. Left to itself it calls exit, on whichever thread noticed,
// and the library's shut-down then crashes or hangs under the other.
[[noreturn]] int end_without_server(Display*)
{
    std::printf("\nError: the display was lost\n");
    std::fflush(stdout);
    std::fflush(err_log);
    std::_Exit(EXIT_FAILURE);
}

// The library frees the screen's shared memory only when it is shut down in order. Once marked, the
// segment stays while it is in use, and goes however the process ends.
void mark_screen_memory_for_removal()
{
    if (_xwin.use_shm)
        shmctl(_xwin.shminfo.shmid, IPC_RMID, nullptr);
}

void release_all_keys()
{
    for (int scancode = 0; scancode < KEY_MAX; ++scancode)
        key[scancode] = 0;
}

void draw_console_text(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    int y = console_line_height;
    for (std::string line; std::getline(lines, line); y += console_line_height)
        textout_ex(screen, font, line.c_str(), console_indent, y, console_ink, 0);
}

} // namespace

const char* start_display()
{
    closed = false;
    XSetIOErrorHandler(end_without_server);
    if (allegro_init() != 0)
        return "starting the graphics library: no display";
    std::signal(SIGINT, defer_signal);
    std::signal(SIGTERM, defer_signal);
    bind_keys_to_places();
    if (install_keyboard() != 0)
        return "installing the keyboard";
    set_window_title("korrin");
    set_close_button_callback([] { closed = true; });
    forget_keys();
    return nullptr;
}

void stop_display()
{
    if (!system_driver)
        return;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    forget_keys();
    remove_keyboard();
    allegro_exit();
    // The keyboard switched to the user's locale, where the debugger's 'I' may not fold to 'i'.
    std::setlocale(LC_ALL, "C");
    raise_deferred_signal();
}

// Keys arrive only through a window, so one opens and repeats the question.
bool ask_on_console(std::string_view question)
{
    std::fwrite(question.data(), 1, question.size(), stdout);
    std::fflush(stdout);
    if (!switch_to_graphics(console_width, console_height))
        return false;
    draw_console_text(question);
    return true;
}

bool switch_to_graphics(int width, int height)
{
    const bool switched = set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) >= 0;
    if (switched)
        mark_screen_memory_for_removal();
    release_all_keys(); // a key let go between two windows would stay down for ever
    return switched;
}

void load_palette(const PALETTE palette)
{
    if (gfx_driver)
        wait_for_retrace();
    set_palette(palette);
}

bool display_closed()
{
    return closed;
}

int read_key()
{
    while (!closed && !keypressed())
        nap();
    return closed ? escape : readkey() & 0xFF;
}

void wait_for_release(int scancode)
{
    while (!closed && key[scancode])
        nap();
}

void forget_keys()
{
    clear_keybuf();
    release_all_keys();
}

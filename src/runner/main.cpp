// korrin_run: the player.
#include "cpu/run.h"
#include "platform/display.h"
#include "startup/startup.h"
#include "video/display_loop.h"
#include "video/graphics_mode.h"

#include <cstdlib>

namespace {

// Run at full speed before the display opens, to get a cartridge through its own start-up.
constexpr int head_start = 0x200000;

// Returns 1 after the display loop, 0 when no graphics mode was set.
int run_display()
{
    if (!select_graphics_mode())
        return 0;
    choose_display_mode();
    display_loop();
    shutdown_graphics();
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    start_machine(argc, argv);
    cpu_run(head_start);
    return run_display() || display_closed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

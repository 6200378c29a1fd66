/*
 * Prepares the log, the processor and the pad before either program runs an instruction.
 */
#include "startup/startup.h"

#include "bus/hw_regs.h"
#include "bus/loader.h"
#include "cpu/state.h"
#include "platform/log.h"
#include "video/keypad.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void give_up(const char* message)
{
    std::fputs(message, stdout);
    std::exit(EXIT_FAILURE);
}

} // namespace

void start_machine(int argc, char** argv)
{
    // load_rom below needs argv[1].
    if (argc <= 1)
        give_up("\nInvalid parameters.\nUSAGE:  korrin <vb_rom>");

    // Opened before the cartridge is loaded, so that the later steps find err_log set.
    err_log = std::fopen("v810_err.txt", "wt");
    if (!err_log)
        give_up("could not open error log file...\n");

    std::printf("\nkorrin core v0.5");
    std::printf("\n  By the Tamsel Team\n");

    load_rom(argv[1]);
    cpu_reset();
    read_pad = read_keypad;
}

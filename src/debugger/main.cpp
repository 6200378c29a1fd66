// korrin: the debugger.
#include "debugger/commands.h"
#include "startup/startup.h"

int main(int argc, char** argv)
{
    // command_loop needs the log and the machine ready, and never returns.
    start_machine(argc, argv);
    command_loop();
}

#pragma once

// The first steps of both programs: checks the command line, opens the log, prints the banner,
// loads the cartridge and resets the processor. A step that fails ends the program with status 1.
void start_machine(int argc, char** argv);

#pragma once

// Prompts for commands on standard input until `q`, or the end of the input, ends the program.
[[noreturn]] void command_loop();

#pragma once

// Reads the cartridge image at `path`, builds the address space around it and gives the device
// registers their start values. Returns 1; an image that cannot be read ends the program instead.
int load_rom(const char* path);

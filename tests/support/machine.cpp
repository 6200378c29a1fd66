/*
 * Clears the registers and loads the image through the emulator's own loader, which gets a path to
 * a file held in memory.
 */
#include "support/machine.h"

#include "bus/loader.h"
#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "cpu/state.h"
#include "support/files.h"

#include <sys/mman.h>
#include <unistd.h>

void power_on(const bytes& image)
{
    vip_regs = {};
    cpu_regs = {};
    cpu_sysregs = {};
    invalidate_bgmap_cache();

    const int file = memfd_create("cartridge", 0);
    // This path leads to the open descriptor, so the file must stay open until load_rom returns.
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    write_file(path, image);
    load_rom(path.c_str());
    close(file);
    cpu_reset();
}

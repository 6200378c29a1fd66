#include "video/display_loop.h"

#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "cpu/run.h"
#include "platform/display.h"
#include "video/frame.h"
#include "video/keypad.h"
#include "video/menu.h"

namespace {

constexpr int instructions_per_slice = 8000;

constexpr uint16_t frame_interrupts = 0x4008; // of INTENB: drawing finished, frame started

// Of the pad word. They include the bit that is always set, so every reading interrupts.
constexpr int pad_interrupt_bits = 0x0003;

// Any code with the two bits that mark the digits counts as one, so 'p' to 'u' are 0 to 5 as well.
constexpr int digit_marks = 0x30;
constexpr int digit_value = 0x0F;

void run_slice()
{
    if (vip_regs.INTENB & frame_interrupts)
        cpu_offer_interrupt(video_interrupt);
    const bool pad_enabled = (hw_regs.SCR & (pad_interrupt_inhibit | pad_abort)) == 0;
    if (pad_enabled && (read_keypad() & pad_interrupt_bits))
        cpu_offer_interrupt(pad_interrupt);
    cpu_run(instructions_per_slice);
}

} // namespace

int choose_display_mode()
{
    show_menu({"Select display mode:", " 0) Normal 1) Interlaced 2) Over/Under",
               " 3) Red/Blue 4) Side-by-Side 5) CyberScope"});
    const int code = read_key();
    if ((code & digit_marks) == digit_marks) {
        const int digit = code & digit_value;
        display_mode = digit <= cyberscope_mode ? static_cast<stereo_mode>(digit) : normal_mode;
    }
    return code;
}

void run_frame()
{
    // A digit key changes frame_skip in the middle of this, and counts at once.
    for (int slice = 0; slice <= frame_skip; ++slice)
        run_slice();
    render_display();
}

void display_loop()
{
    while (!display_closed()) {
        run_frame();
        if (key[KEY_ESC])
            break;
    }
    wait_for_release(KEY_ESC);
    forget_keys();
}

#include "support/desktop.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <utility>

uint32_t screenshot::at(int x, int y) const
{
    constexpr uint32_t no_colour = 0xFF000000;
    return x < width && y < height ? colours[y * width + x] : no_colour;
}

bool screenshot::has_text(int x, int y, const std::string& text) const
{
    const bitmap_handle model = create_blank_bitmap(text_length(font, text.c_str()), 8);
    textout_ex(model.get(), font, text.c_str(), 0, 0, 1, 0);
    for (int row = 0; row < model->h; ++row) {
        for (int column = 0; column < model->w; ++column) {
            if (at(x + column, y + row) != (model->line[row][column] ? 0xFFFFFFU : 0))
                return false;
        }
    }
    return true;
}

desktop::desktop() : server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-noreset"})
{
    // The server picks a free display number, and prints it when it is ready.
    EXPECT_TRUE(eventually([this] { return server.output().ends_with('\n'); })) << server.errors();
    name += std::to_string(std::stoi(server.output()));
    display = XOpenDisplay(name.c_str());
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // windows vanish while we look

    // Without a window manager, windows open in the corner and keys go to the one pointed at.
    xdotool({"mousemove", "300", "190"});
}

desktop::~desktop()
{
    XCloseDisplay(display);
}

std::string desktop::variable() const
{
    return "DISPLAY=" + name;
}

void desktop::xdotool(const strings& words) const
{
    strings command{"xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    EXPECT_EQ(run(command, "", {variable()}).status, 0);
}

void desktop::set_layout(const std::string& layout) const
{
    EXPECT_EQ(run({"setxkbmap", layout}, "", {variable()}).status, 0);
}

void desktop::tap(const strings& keys) const
{
    for (const std::string& key : keys)
        xdotool({"key", key});
}

void desktop::hold(const std::string& key) const
{
    xdotool({"keydown", key});
}

void desktop::release(const std::string& key) const
{
    xdotool({"keyup", key});
}

Window desktop::window() const
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes state;
        if (XGetWindowAttributes(display, children[i], &state) && state.map_state == IsViewable)
            found = children[i];
    }
    XFree(children);
    return found;
}

screenshot desktop::look() const
{
    const Window shown = window();
    XWindowAttributes state;
    if (!shown || !XGetWindowAttributes(display, shown, &state))
        return {};
    XImage* image = XGetImage(display, shown, 0, 0, state.width, state.height, 0xFFFFFF, ZPixmap);
    if (!image)
        return {};
    const auto* first = reinterpret_cast<const uint32_t*>(image->data);
    screenshot shot{
        state.width, state.height, {first, first + ptrdiff_t{state.width} * state.height}};
    XDestroyImage(image);
    return shot;
}

bool desktop::shows(const std::function<bool(const screenshot&)>& condition) const
{
    return eventually([&] { return condition(look()); });
}

bool desktop::shows_text(int x, int y, const std::string& text) const
{
    return shows([&](const screenshot& shot) { return shot.has_text(x, y, text); });
}

bool desktop::choose_graphics_mode(const std::string& key) const
{
    if (!shows_text(10, 60, " 5) 800x600 (Vesa2L)"))
        return false;
    tap({key});
    return true;
}

bool desktop::save_frame(const std::string& name) const
{
    hold("p");
    const bool saved = saved_picture(name) != nullptr;
    release("p");
    return saved;
}

// The loop looks at Escape once a frame, and all that it shows of having seen it is a picture that
// stands still. A busy machine can look the same; then the picture moves on, and we try again.
bool desktop::escape_from_loop(const std::function<bool()>& ended) const
{
    constexpr int enough = 12;
    screenshot last;
    const auto changed = [&] {
        const screenshot before = std::exchange(last, look());
        return before != last;
    };
    return eventually([&] {
        int still = 0, moves = 0;
        hold("Escape");
        EXPECT_TRUE(eventually([&] { return (still = changed() ? 0 : still + 1) == enough; }));
        release("Escape");
        EXPECT_TRUE(eventually([&] { return ended() || (changed() && ++moves == enough); }));
        return ended();
    });
}

// Sends what a window manager would.
void desktop::click_close_button() const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

void desktop::cut_connection() const
{
    XKillClient(display, window());
    XSync(display, False);
}

bitmap_handle saved_picture(const std::string& name, RGB* palette)
{
    const auto is_whole = [&] {
        const std::string file = read_file(name);
        uint32_t stated_size = 0;
        if (file.size() > 6)
            std::memcpy(&stated_size, &file[2], sizeof stated_size);
        return stated_size != 0 && stated_size == file.size();
    };
    return bitmap_handle{eventually(is_whole) ? load_bmp(name.c_str(), palette) : nullptr};
}

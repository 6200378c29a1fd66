// A private X server, with a user who types at it and watches it.
#pragma once

#include "platform/bitmap.h"
#include "support/headless.h"
#include "support/process.h"

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's name; its header is all macros

// The colours are 0xRRGGBB.
struct screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> colours;

    uint32_t at(int x, int y) const;

    // In white on black, in the graphics library's font.
    bool has_text(int x, int y, const std::string& text) const;

    bool operator==(const screenshot&) const = default;
};

struct desktop {
    desktop();
    ~desktop();

    // The environment entry that puts a program on this desktop.
    std::string variable() const;

    // By setxkbmap's name for it; a new desktop has "us".
    void set_layout(const std::string& layout) const;

    // Keys have xdotool's names. A number from 10 up is a key code: a place, whatever the layout.
    void tap(const strings& keys) const;
    void hold(const std::string& key) const;
    void release(const std::string& key) const;

    // The contents of the one window; empty when there is none.
    screenshot look() const;

    [[nodiscard]] bool shows(const std::function<bool(const screenshot&)>& condition) const;
    [[nodiscard]] bool shows_text(int x, int y, const std::string& text) const;

    // Answers the graphics-mode menu, once it is up.
    [[nodiscard]] bool choose_graphics_mode(const std::string& key) const;

    // Holds P until the file is written whole.
    [[nodiscard]] bool save_frame(const std::string& name) const;

    // Ends a display loop whose picture moves; `ended` recognises what comes after it.
    [[nodiscard]] bool escape_from_loop(const std::function<bool()>& ended) const;

    void click_close_button() const;
    void cut_connection() const;

  private:
    unsigned long window() const;
    void xdotool(const strings& words) const;

    headless_video library; // for its font and its BMP reader
    process server;
    std::string name = ":";
    _XDisplay* display = nullptr;
};

// Waits until a BMP file is there and whole. Empty if it never is.
bitmap_handle saved_picture(const std::string& name, RGB* palette = nullptr);

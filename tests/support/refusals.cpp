// Stands between a program and the graphics library, and makes one kind of call fail. The variable
// REFUSE names it: "install_keyboard", or a function and a width, as in "create_bitmap 768".
#include <allegro.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

bool refused(const std::string& function, int width = 0)
{
    const char* wish = std::getenv("REFUSE");
    return wish && wish == (width ? function + " " + std::to_string(width) : function);
}

template <auto& Function>
auto& real(const char* name)
{
    static void* const address = dlsym(RTLD_NEXT, name);
    return *reinterpret_cast<decltype(&Function)>(address);
}

} // namespace

int install_keyboard()
{
    return refused(__func__) ? -1 : real<install_keyboard>(__func__)();
}

int set_gfx_mode(int card, int w, int h, int v_w, int v_h)
{
    return refused(__func__, w) ? -1 : real<set_gfx_mode>(__func__)(card, w, h, v_w, v_h);
}

BITMAP* create_bitmap(int width, int height)
{
    return refused(__func__, width) ? nullptr : real<create_bitmap>(__func__)(width, height);
}

BITMAP* create_sub_bitmap(BITMAP* parent, int x, int y, int width, int height)
{
    return refused(__func__, width)
               ? nullptr
               : real<create_sub_bitmap>(__func__)(parent, x, y, width, height);
}

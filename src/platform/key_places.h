#pragma once

// Makes the entries of `key` for the letters, the digits and comma stand for their places on a US
// keyboard, whatever the layout. The characters that keys type still follow the layout.
// Call it before the keyboard is installed; it lasts until the library is shut down.
void bind_keys_to_places();

// The functions the page calls: each turns one kind of the page's input into the host's call.
// Forms and controls by number, places in CSS pixels of the form's client area (see page.h).

#include "forms_runtime/keys.h"
#include "hosts/web/web_host.h"

#include <emscripten/emscripten.h>

using forms::web::theHost;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(int form, double x, double y) { theHost().press(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_move(int form, double x, double y) { theHost().move(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_hover(int form, double x, double y) { theHost().hover(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_release(int form, double x, double y) { theHost().release(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_pointer_lost(int form) { theHost().pointerLost(form); }

// The number of a key of the core's table by its name ("Tab", "Shift+Tab", "Space" ...), or -1
// for a name the core does not know: the page asks once for every key it passes on.
EMSCRIPTEN_KEEPALIVE int web_key_code(const char* name)
{
    std::optional<forms::Key> key = forms::keyNamed(name);
    return key ? static_cast<int>(*key) : -1;
}

EMSCRIPTEN_KEEPALIVE void web_key(int form, int code)
{
    // Only a number web_key_code gave out: a key of the table.
    if (code < 0 || code > 255) return;
    auto key = static_cast<forms::Key>(code);
    if (forms::keyNamed(forms::keyName(key)) == key) theHost().key(form, key);
}

EMSCRIPTEN_KEEPALIVE void web_click(int form, int control) { theHost().click(form, control); }
EMSCRIPTEN_KEEPALIVE void web_focus(int form, int control) { theHost().focusControl(form, control); }
EMSCRIPTEN_KEEPALIVE void web_close(int form) { theHost().close(form); }
EMSCRIPTEN_KEEPALIVE void web_tick() { theHost().tick(); }
}

// The functions the page calls: each turns one kind of the page's input into the host's call.
// Forms and controls by number, places in CSS pixels of the form's client area (see page.h).

#include "forms_runtime/keys.h"
#include "hosts/web/web_host.h"

#include <emscripten/emscripten.h>

#include <iterator>
#include <string>

using forms::web::theHost;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(int form, double x, double y) { theHost().press(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_move(int form, double x, double y) { theHost().move(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_hover(int form, double x, double y) { theHost().hover(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_release(int form, double x, double y) { theHost().release(form, x, y); }
EMSCRIPTEN_KEEPALIVE void web_pointer_lost(int form) { theHost().pointerLost(form); }

// The core's keys by name, in the order of its table ("Tab, Shift+Tab, ..."): the page sends a
// key by its place in this list, and says so where its own mapping and the table part.
EMSCRIPTEN_KEEPALIVE const char* web_key_names()
{
    static const std::string names = forms::keyNames();
    return names.c_str();
}

EMSCRIPTEN_KEEPALIVE void web_key(int form, int place)
{
    if (place >= 0 && static_cast<size_t>(place) < std::size(forms::kKeys))
        theHost().key(form, forms::kKeys[static_cast<size_t>(place)].key);
}

EMSCRIPTEN_KEEPALIVE void web_click(int form, int control) { theHost().click(form, control); }
EMSCRIPTEN_KEEPALIVE void web_focus(int form, int control) { theHost().focusControl(form, control); }
EMSCRIPTEN_KEEPALIVE void web_close(int form) { theHost().close(form); }
EMSCRIPTEN_KEEPALIVE void web_tick() { theHost().tick(); }
}

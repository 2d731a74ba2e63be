/*
 * Keeps windows off the taskbar, or lists them again, by changing one window property,
 * _NET_WM_STATE, over Qt's own xcb connection. Both window functions look up the connection and
 * two atoms first and do nothing if one of them is missing. Before mapping, the property is edited
 * directly; after mapping, the change is requested by a message to the root window. Without
 * ZORGALY_HAS_XCB, stubs with the same signatures stand in, so callers need no #ifdef.
 */
#include "hosts/qt/x11.h"

#include <QGuiApplication>

#ifdef ZORGALY_HAS_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace forms::qt {

#ifdef ZORGALY_HAS_XCB
namespace {
xcb_connection_t* connection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, but with no connection to a display.
    return x11 ? x11->connection() : nullptr;
}

// An xcb reply is malloc'd memory that the caller owns, so it is released with std::free on every
// way out. A failed request gives a null reply, which callers test before reading.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}
}  // namespace

bool onX11() { return connection() != nullptr; }

std::uint32_t x11Atom(const char* name)
{
    xcb_connection_t* c = connection();
    if (!c) return 0;
    // The 0 after the connection lets the server create a name it does not know yet. The call
    // waits for the server's answer.
    auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

void keepOffTaskbar(QWidget& window)
{
    xcb_connection_t* c = connection();
    xcb_atom_t state = x11Atom("_NET_WM_STATE");
    xcb_atom_t skipTaskbar = x11Atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (!c || !state || !skipTaskbar) return;
    auto id = xcb_window_t(window.winId());
    // Qt adds its own states to the ones already there when it maps the window.
    auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    // A property that was never set comes back with format 0: the search is skipped and the atom
    // appended.
    if (reply && reply->format == 32) {
        auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 8 bytes are two atoms.
        int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (atoms[i] == skipTaskbar) return;
    }
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
}

void listOnTaskbarWhileMinimised(QWidget& window, bool minimised)
{
    xcb_connection_t* c = connection();
    xcb_atom_t state = x11Atom("_NET_WM_STATE");
    xcb_atom_t skipTaskbar = x11Atom("_NET_WM_STATE_SKIP_TASKBAR");
    // windowHandle() is tested before winId() is called below, because winId() would create the
    // native window.
    if (!c || !state || !skipTaskbar || !window.windowHandle()) return;
    // A managed window's state is the window manager's: asked for by a message to the root.
    enum : std::uint32_t { kRemove = 0, kAdd = 1, kFromAnApplication = 1 };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = state;
    message.data.data32[0] = minimised ? kRemove : kAdd;
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = kFromAnApplication;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Sending only queues the event; the flush hands it to the server now.
    xcb_flush(c);
}
#else
bool onX11() { return false; }
std::uint32_t x11Atom(const char*) { return 0; }
void keepOffTaskbar(QWidget&) {}
void listOnTaskbarWhileMinimised(QWidget&, bool) {}
#endif

}  // namespace forms::qt

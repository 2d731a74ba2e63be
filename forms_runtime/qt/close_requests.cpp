/*
 * Watches the native X11 events reaching Qt for requests to close a window, and hands each such
 * window's id to a callback. The constructor looks up the two atoms that identify a request before
 * installing the filter, so the application object must exist first; without an X11 connection the
 * watch stays idle.
 */
#include "forms_runtime/qt/close_requests.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef ZORGALY_HAS_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace forms::qt {

#ifdef ZORGALY_HAS_XCB
namespace {
std::uint32_t atomNamed(xcb_connection_t* connection, const char* name)
{
    // The 1 means only an existing atom is looked up: a name nobody has interned gives 0.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}
}  // namespace
#endif

CloseRequestWatch::CloseRequestWatch(std::function<void(WId)> requested) : requested_(std::move(requested))
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
#ifdef ZORGALY_HAS_XCB
    // The offscreen platform answers as X11 too, but with no connection to a display.
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        protocols_ = atomNamed(connection, "WM_PROTOCOLS");
        deleteWindow_ = atomNamed(connection, "WM_DELETE_WINDOW");
    }
#endif
    // A zero atom was not found, so comparing messages with it would prove nothing.
    if (protocols_ && deleteWindow_) app->installNativeEventFilter(this);
}

CloseRequestWatch::~CloseRequestWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool CloseRequestWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef ZORGALY_HAS_XCB
    if (eventType != "xcb_generic_event_t" || !message) return false;
    auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client: 161 & 0x7F gives 33, a client message.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // Format 32 is checked because data32 is meaningful only then.
    if (request->format == 32 && request->type == protocols_ && request->data.data32[0] == deleteWindow_)
        requested_(WId(request->window));
#else
    (void)eventType;
    (void)message;
#endif
    return false;  // Qt sees the request as well, and closes a message box asked to close
}

}  // namespace forms::qt

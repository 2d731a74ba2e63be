/*
 * Picks WM_DELETE_WINDOW messages out of the native event stream and calls the given function with
 * the window id of each. The filter is installed only when both atoms are nonzero, and the
 * application object must exist by then.
 */
#include "hosts/qt/close_requests.h"

#include "hosts/qt/x11.h"

#include <QCoreApplication>

#ifdef ZORGALY_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace forms::qt {

CloseRequestWatch::CloseRequestWatch(std::function<void(WId)> requested)
    : requested_(std::move(requested)), protocols_(x11Atom("WM_PROTOCOLS")), deleteWindow_(x11Atom("WM_DELETE_WINDOW"))
{
    if (protocols_ && deleteWindow_) QCoreApplication::instance()->installNativeEventFilter(this);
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
    // The top bit marks an event sent by a client, as close requests are: 161 & 0x7F is 33, a
    // client message.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format == 32 && request->type == protocols_ && request->data.data32[0] == deleteWindow_)
        requested_(WId(request->window));
#else
    (void)eventType;
    (void)message;
#endif
    return false;  // Qt sees the request as well, and closes a message box asked to close
}

}  // namespace forms::qt

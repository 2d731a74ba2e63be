#include "hosts/qt/destroyed_windows.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstring>

namespace forms::qt {

namespace {
// The X protocol's DestroyNotify event as the xcb platform hands it to native filters: its
// type in the first byte (the top bit marks an event sent by a client), the window whose
// structure is watched, then the window destroyed. Read byte-wise, so that no X header is
// needed to build the host.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::size_t kDestroyedWindowAt = 8;
constexpr std::size_t kEventSize = 32;
}  // namespace

DestroyedWindowWatch::DestroyedWindowWatch(std::function<void(WId)> destroyed) : destroyed_(std::move(destroyed))
{
#ifdef ZORGALY_HAS_XCB
    if (QCoreApplication* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
#endif
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message) return false;
    unsigned char event[kEventSize];
    std::memcpy(event, message, kEventSize);
    if ((event[0] & 0x7F) != kDestroyNotify) return false;
    std::uint32_t window = 0;
    std::memcpy(&window, event + kDestroyedWindowAt, sizeof window);
    destroyed_(WId(window));
    return false;  // Qt sees the event as well
}

}  // namespace forms::qt

#pragma once
// Close requests that Qt would not pass on. A window manager's close box, Alt+F4 or another
// program asks a window to close with WM_DELETE_WINDOW, and Qt turns that into a close event,
// except for a window that a modal box blocks: there Qt drops the request, and the program ran
// on after the player, or a session ending, had asked it to stop. This watch sees every close
// request as it reaches the program, whatever state its windows are in, and passes it on by
// window id. It sees them on X11; elsewhere it sees none, and Qt's close events are all there is.

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>
#include <functional>

namespace forms::qt {

class CloseRequestWatch final : public QAbstractNativeEventFilter {
public:
    explicit CloseRequestWatch(std::function<void(WId)> requested);
    ~CloseRequestWatch() override;
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> requested_;
    // The X atoms of the request; 0 off X11.
    std::uint32_t protocols_ = 0;
    std::uint32_t deleteWindow_ = 0;
};

}  // namespace forms::qt

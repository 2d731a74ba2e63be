#pragma once
// Top-level windows destroyed by another program. A close request (the close box, Alt+F4,
// WM_DELETE_WINDOW) asks first and reaches the window as a close event; but a crashing window
// manager or a tool such as `xdotool windowclose` may destroy an X window outright, and Qt
// then goes on as if it were still on the screen. The X server reports every destruction to
// the window's own client; this watch passes those reports on, by window id. Only in a build
// with X (ZORGALY_HAS_XCB): elsewhere no other program can destroy our windows.

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

namespace forms::qt {

class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(std::function<void(WId)> destroyed);
    ~DestroyedWindowWatch() override;
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> destroyed_;
};

}  // namespace forms::qt

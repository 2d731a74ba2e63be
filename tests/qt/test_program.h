#pragma once
// A program of the forms runtime in the Qt host, built from the test's own designs, and a
// pointer that goes through each window's own event delivery, as the window system's does.

#include "forms_runtime/program.h"
#include "forms_runtime/qt/qt_host_impl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <initializer_list>
#include <string_view>

struct TestProgram {
    TestProgram(std::initializer_list<forms::FormDefinition> forms, std::string_view first)
    {
        static bool appSetUp = false;
        if (!appSetUp) {
            forms::qt::setUpApplication(*qApp, {});
            appSetUp = true;
        }
        host.attach(program);
        for (const forms::FormDefinition& form : forms) program.addForm(form);
        program.start(first);
        QApplication::processEvents();
    }

    QWidget& window(std::string_view form)
    {
        QWidget* w = host.window(form);
        if (!w) qFatal("no window for %.*s", int(form.size()), form.data());
        return *w;
    }

    QWidget& widget(std::string_view form, std::string_view control)
    {
        QWidget* w = host.widget(form, control);
        if (!w) qFatal("no widget for %.*s", int(control.size()), control.data());
        return *w;
    }

    forms::qt::QtHost host;
    forms::Program program{host};
};

inline QPoint centreOf(const QWidget& widget) { return widget.mapTo(widget.window(), widget.rect().center()); }

// Presses and releases go through QTest, moves with the button held are sent by hand:
// QTest::mouseMove may send no event while a button is down.
inline void pressAt(QWidget& window, QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
inline void releaseAt(QWidget& window, QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }
inline void clickAt(QWidget& window, QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }
inline void moveHeldTo(QWidget& window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(window.mapToGlobal(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &move);
}

// Twips from pixels, for designs written in the pixels a test checks.
constexpr float px(int pixels) { return pixels * forms::kTwipsPerPixel; }

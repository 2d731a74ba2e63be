#pragma once
// A program of the forms runtime in the Qt host, built from the test's own designs, and a
// pointer that goes through each window's own event delivery, as the window system's does.

#include "app/desktop.h"
#include "forms_runtime/program.h"
#include "hosts/qt/application.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/qt_host.h"
#include "tests/support/pointer.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <string_view>

struct TestProgram {
    TestProgram(std::initializer_list<forms::FormDefinition> forms, std::string_view first)
    {
        static bool appSetUp = false;
        if (!appSetUp) {
            forms::qt::setUpApplication(*qApp, app::kDesktopApplication);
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
    forms::Program program{host, app::kMessageCaption};
};

// Twips from pixels, for designs written in the pixels a test checks.
constexpr float px(int pixels) { return pixels * forms::kTwipsPerPixel; }

#pragma once
// A small program of test forms on the headless host.

#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"

#include <gtest/gtest.h>

namespace testing_forms {

class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture() { host.attach(program); }

    // Adds a form built from `design`, wired by `wire`, and shows it.
    forms::Form& show(const forms::FormDesign& design, void (*wire)(forms::Form&) = nullptr)
    {
        program.addForm({&design, wire});
        program.setFormVisible(design.name, true);
        return *program.findForm(design.name);
    }

    // Press and release at one place: a click, or a drag that drops where it started.
    void clickAt(forms::Form& form, float x, float y)
    {
        program.press(form, x, y);
        program.release(form, x, y);
    }

    void dragFromTo(forms::Form& form, float x0, float y0, float x1, float y1)
    {
        program.press(form, x0, y0);
        program.move(form, x1, y1);
        program.release(form, x1, y1);
    }

    // The caption the runtime must put on every message box of this program.
    static constexpr std::string_view kCaption = "Проба";

    forms::HeadlessHost host;
    forms::Program program{host, kCaption};
};

}  // namespace testing_forms

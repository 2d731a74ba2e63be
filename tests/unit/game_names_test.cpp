// What a screen reader is given for every control of the three screens: Russian names from the
// game's tables, never a designer name, and nothing for decoration. A picture added to a design
// without a name, or a name left as "Image7", fails here.

#include "app/screens.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using forms::ControlKind;

// Russian letters are U+0400..U+04FF, two bytes in UTF-8 led by 0xD0..0xD3.
bool hasRussianLetter(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
    }
    return false;
}

bool looksLikeADesignerName(const std::string& name)
{
    static const std::regex designer("^(Image|Label|Line|Shape|Command|Frame|Timer|Form)[0-9()]*$");
    return std::regex_match(name, designer);
}

TEST(GameNames, EveryScreenNamesWhatAPlayerNeedsAndPassesOverDecoration)
{
    forms::HeadlessHost host;
    forms::Program program(host, app::kMessageCaption);
    host.attach(program);
    app::registerScreens(program);
    program.start(app::kFirstScreen);
    for (std::string_view name : program.formNames()) {
        SCOPED_TRACE(std::string(name));
        program.setFormVisible(name, true);
        const forms::Form& form = *program.findForm(name);
        EXPECT_TRUE(hasRussianLetter(form.accessibleName())) << form.accessibleName();
        for (const auto& control : form.controls()) {
            const std::string& spoken = control->accessibleName();
            SCOPED_TRACE(control->name() + " \"" + spoken + "\"");
            EXPECT_FALSE(looksLikeADesignerName(spoken));
            switch (control->kind()) {
            case ControlKind::Image: EXPECT_TRUE(hasRussianLetter(spoken)); break;
            case ControlKind::Line:
            case ControlKind::Shape:
            case ControlKind::Timer: EXPECT_EQ(spoken, ""); break;
            // A button is read as its caption, and so is anything in the chain.
            case ControlKind::CommandButton: EXPECT_TRUE(hasRussianLetter(spoken)); break;
            case ControlKind::Label:
                if (control->clickHandler()) {
                    EXPECT_TRUE(hasRussianLetter(spoken));
                }
                break;
            case ControlKind::Frame: break;
            }
        }
        program.setFormVisible(name, false);
    }
}

}  // namespace

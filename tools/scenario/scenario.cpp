/*
 * Runs scenario lines against a program on the headless host and writes errors and failed
 * expectations to a stream, counting results in Totals. The free play function has the text's
 * blocks matched first, then walks the steps and hands each line to a Session, which passes it to
 * its Player. The Player splits the line into words that its command methods share, and turns them
 * into input, clock movement, queued random draws, a printout or an expectation. A command that
 * cannot be carried out throws, which is reported as an error and stops the session; an
 * expectation that does not hold is counted as failed and play goes on.
 */
#include "tools/scenario/scenario.h"

#include "app/screens.h"
#include "battle/shots.h"
#include "forms_runtime/errors.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "forms_runtime/properties.h"
#include "tools/scenario/blocks.h"
#include "tools/scenario/words.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

namespace {
// How long `wait until` runs the clock when the line gives no bound: far beyond any flight.
constexpr double kDefaultWaitBoundMs = 10000;
}  // namespace

using forms::Control;
using forms::Form;
using forms::Picture;
using forms::PropertyValue;

// Holds one running program and everything a line can act on. Command methods read their words
// from words_, where word 0 is the command, and signal a bad line by throwing; play turns the
// exception into a report.
class Session::Player {
public:
    Player(std::string_view file, std::ostream& out, Totals& totals) : file_(file), out_(out), totals_(totals)
    {
        // The host and the screens must be in place before start, which opens the first screen by
        // its name.
        host_.attach(program_);
        app::registerScreens(program_);
        program_.start(app::kFirstScreen);
    }

    // Plays one numbered line; false when it was an error, which stops the file.
    bool play(std::string_view line, int number, const std::vector<long>& passes)
    {
        // Set before the line is played, because where() builds the prefix of both errors and
        // failed expectations from them.
        line_ = number;
        passes_ = passes;
        try {
            playLine(line);
            return true;
        } catch (const Error& e) {
            reportError(e.what());
        } catch (const forms::DesignError& e) {
            // The forms runtime's own complaint about a design is treated like a bad line: it is
            // reported with the line's number and stops the session. Exceptions of other types are
            // not caught here.
            reportError(e.what());
        }
        return false;
    }

    forms::Program& program() { return program_; }
    const forms::HeadlessHost& host() const { return host_; }

    // A fault found before the line is played, such as the file's shape.
    void refuse(int number, const std::string& what)
    {
        line_ = number;
        // A fault of the file's shape belongs to no pass, so where() must not add the passes of an
        // earlier line.
        passes_.clear();
        reportError(what);
    }

private:
    void playLine(std::string_view line)
    {
        size_t first = line.find_first_not_of(" \t\r");
        // readScript already drops blank lines and comments, so this serves callers that feed
        // lines straight to Session::play.
        if (first == std::string_view::npos || line[first] == '#') return;
        words_ = splitWords(line);
        // A reference into words_, which raw() still reads while it works, so no command may
        // reassign words_.
        const std::string& command = words_[0].text;
        if (words_[0].quoted) throw Error("a line must begin with a command");

        if (command == "click") return click();
        if (command == "drag") return drag();
        if (command == "press" || command == "move" || command == "release") return raw(command);
        if (command == "activate") return activate();
        if (command == "key") return key();
        if (command == "close") return close();
        if (command == "random") return random();
        if (command == "seed") return seed();
        if (command == "wait") return wait();
        if (command == "tick") return tick();
        if (command == "expect") return expect();
        if (command == "print") return print();
        throw Error("unknown command " + command);
    }

    // --- words and names --------------------------------------------------------------

    void arity(size_t n) const
    {
        // n counts the command itself, so arity(3) means two words after it; the message subtracts
        // one from both numbers to match what the writer sees.
        if (words_.size() != n)
            throw Error(words_[0].text + " takes " + std::to_string(n - 1) + " word(s), got " +
                        std::to_string(words_.size() - 1));
    }

    // The bounds check lets callers ask for a word before they know the line's length; a quoted
    // word is refused, so "5" in quotes does not pass for a number.
    const std::string& plain(size_t i) const
    {
        if (i >= words_.size()) throw Error(words_[0].text + ": a word is missing");
        if (words_[i].quoted) throw Error(words_[0].text + ": expected a name or number, got a text");
        return words_[i].text;
    }

    double number(size_t i) const
    {
        auto value = forms::parseNumber(plain(i));
        if (!value) throw Error("not a number: " + plain(i));
        return *value;
    }

    // Looks in the designs, which are known whether or not the form has been created. A mistyped
    // form name is therefore an error that stops the file, not an expectation that fails.
    const forms::FormDesign& designOf(std::string_view form) const
    {
        const forms::FormDesign* design = program_.design(form);
        if (!design) throw Error("unknown form " + std::string(form));
        return *design;
    }

    // Asks for the design first, so that an unknown name and a form that does not exist yet get
    // different messages.
    Form& createdForm(std::string_view name) const
    {
        designOf(name);
        Form* form = program_.findForm(name);
        if (!form) throw Error(std::string(name) + " has not been created yet");
        return *form;
    }

    // Used by the input commands, since input goes to a form on screen; expectations on focus,
    // held pictures and control properties make do with createdForm.
    Form& shownForm(std::string_view name) const
    {
        Form& form = createdForm(name);
        if (!form.visible()) throw Error(std::string(name) + " is not shown");
        return form;
    }

    struct ControlName {
        std::string form, control;
    };

    static ControlName splitControl(const std::string& name)
    {
        // Cuts at the first dot, so any later dots stay in the control's name. A dot at either end
        // would leave an empty half and is refused.
        size_t dot = name.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
            throw Error("expected Form.Control, got " + name);
        return {name.substr(0, dot), name.substr(dot + 1)};
    }

    Control& control(Form& form, std::string_view name) const
    {
        Control* c = form.find(name);
        if (!c) throw Error("unknown control " + std::string(form.name()) + "." + std::string(name));
        return *c;
    }

    // The point is in the form's coordinates: a control at left 100 with width 50 gives x = 125.
    // Nothing here checks that the control is shown or uncovered; mouseCentre adds that.
    static std::pair<forms::Twips, forms::Twips> centre(const Control& c)
    {
        forms::Rect r = c.formRect();
        return {r.left + r.width / 2, r.top + r.height / 2};
    }

    // The centre of a control that must take the mouse there.
    std::pair<forms::Twips, forms::Twips> mouseCentre(Form& form, Control& c) const
    {
        auto [x, y] = centre(c);
        if (form.controlAt(x, y) != &c) {
            // Null here means that no control takes the point, which the message words as "the
            // form".
            Control* taker = form.controlAt(x, y);
            throw Error(std::string(form.name()) + "." + c.name() + " does not take the mouse at its centre (" +
                        (taker ? std::string(form.name()) + "." + taker->name() : std::string("the form")) +
                        " does)");
        }
        return {x, y};
    }

    // Guards the input commands and everything that moves the clock. Expectations, print, random
    // and seed go without it, so a scenario can still look at the state after the program has
    // ended.
    void requireRunning() const
    {
        if (program_.ended()) throw Error("the program has ended");
    }

    // --- input and clock --------------------------------------------------------------

    // The control word i names, on its form, which must be shown.
    struct Named {
        Form& form;
        Control& control;
    };
    Named onShownForm(size_t i)
    {
        auto name = splitControl(plain(i));
        Form& form = shownForm(name.form);
        return {form, control(form, name.control)};
    }

    // Goes through the mouse path, so a control covered at its centre is an error here, while
    // activate would still reach a covered button.
    void click()
    {
        arity(2);
        requireRunning();
        auto [form, c] = onShownForm(1);
        auto [x, y] = mouseCentre(form, c);
        program_.press(form, x, y);
        program_.release(form, x, y);
    }

    void drag()
    {
        arity(3);
        requireRunning();
        auto source = splitControl(plain(1));
        auto target = splitControl(plain(2));
        Form& form = shownForm(source.form);
        if (target.form != source.form) throw Error("a drag stays on one form");
        Control& s = control(form, source.control);
        Control& t = control(form, target.control);
        // Both points are worked out before the press, so nothing the press changes can shift the
        // drop. The source must take the mouse at its centre; the target need not, which allows
        // dropping on something covered.
        auto [sx, sy] = mouseCentre(form, s);
        auto [tx, ty] = centre(t);
        program_.press(form, sx, sy);
        program_.move(form, tx, ty);
        program_.release(form, tx, ty);
    }

    void raw(const std::string& command)
    {
        arity(4);
        requireRunning();
        Form& form = shownForm(plain(1));
        // Coordinates are not held to the form's size, so a gesture may lie outside the window.
        // The button can also stay down across lines, with other commands between press and
        // release.
        auto x = static_cast<forms::Twips>(number(2));
        auto y = static_cast<forms::Twips>(number(3));
        // playLine sends just three commands here, so the last branch is release.
        if (command == "press") program_.press(form, x, y);
        else if (command == "move") program_.move(form, x, y);
        else program_.release(form, x, y);
    }

    void activate()
    {
        arity(2);
        requireRunning();
        auto [form, c] = onShownForm(1);
        if (c.kind() != forms::ControlKind::CommandButton) throw Error(plain(1) + " is not a command button");
        if (!c.shown()) throw Error(plain(1) + " is not visible");
        // Bypasses the mouse and its hit test, which is why the kind and visibility are checked by
        // hand above.
        program_.click(c);
    }

    void key()
    {
        arity(3);
        requireRunning();
        Form& form = shownForm(plain(1));
        auto key = forms::keyNamed(plain(2));
        if (!key) throw Error("unknown key " + plain(2) + " (" + forms::keyNames() + ")");
        program_.key(form, *key);
    }

    void close()
    {
        arity(2);
        requireRunning();
        program_.closeRequested(shownForm(plain(1)));
    }

    // Queues the draws in the order written. Each number is checked just before it is queued, so
    // those ahead of a bad one on the line are already in the queue when the error stops the
    // session.
    void random()
    {
        if (words_.size() < 2) throw Error("random needs at least one number");
        for (size_t i = 1; i < words_.size(); ++i) {
            double r = number(i);
            // Written as a negated range so that a NaN, for which both comparisons are false,
            // would be refused too.
            if (!(r >= 0 && r < 1)) throw Error("a random number is at least 0 and below 1, got " + plain(i));
            program_.random().queue(static_cast<float>(r));
        }
    }

    void seed()
    {
        arity(2);
        double n = number(1);
        // 4294967295 is the largest 32-bit unsigned value, so the cast below stays in range; the
        // floor test turns away fractions.
        if (n != std::floor(n) || n < 0 || n > 4294967295.0) throw Error("seed takes a whole number");
        program_.random().pin(static_cast<std::uint32_t>(n));
    }

    // Takes a length of time, not a moment: with the clock at 500, advance(300) runs it to 800.
    // Zero is accepted, negative values are not.
    void advance(double ms)
    {
        requireRunning();
        if (!(ms >= 0) || ms > 1e9) throw Error("time must be between 0 and 1e9 ms");
        program_.advanceTo(program_.now() + ms);
    }

    void wait()
    {
        if (words_.size() >= 2 && !words_[1].quoted && words_[1].text == "until") return waitUntil();
        arity(2);
        advance(number(1));
    }

    // `wait until F.C.P = V [within MS]`: the clock runs on from one due tick to the next,
    // and stops at the first moment after which the condition holds (at once, when it holds
    // already, so that waits for two landings may come in either order). One that has not
    // come to hold within the bound is an error.
    void waitUntil()
    {
        const size_t n = words_.size();
        // Five words are `wait until P = V`, seven add `within MS`. This check must come before
        // comparison(2), which reads words_[4] without a bounds check.
        if ((n != 5 && n != 7) || words_[3].quoted || words_[3].text != "=" ||
            (n == 7 && (words_[5].quoted || words_[5].text != "within")))
            throw Error("wait until Form.Control.Property = Value [within MS]");
        const double bound = n == 7 ? number(6) : kDefaultWaitBoundMs;
        if (!(bound > 0) || bound > 1e9) throw Error("a wait's bound must be above 0 and at most 1e9 ms");
        requireRunning();
        // Evaluated before the clock moves, so an unknown name or a value of the wrong kind is
        // reported at once and not after the whole wait.
        const Comparison before = comparison(2);
        if (before.holds()) return;
        const std::string condition = before.name + " = " + show(before.expected);
        const double deadline = program_.now() + bound;
        for (;;) {
            std::optional<double> due = program_.nextTimerDue();
            // A timer due exactly at the deadline still runs. With the clock at 1000 and a bound
            // of 200, one due at 1200 is played, while one due at 1210 ends the wait.
            if (!due || *due > deadline) {
                // The clock is run up to the deadline before the value is read, so the message
                // shows the state at the end of the bound.
                program_.advanceTo(deadline);
                throw Error(condition + " did not hold within " + forms::numberToText(bound) + " ms: it reads " +
                            show(comparison(2).actual) + (due ? "" : ", and no timer runs"));
            }
            program_.advanceTo(*due);
            // Read afresh, since a Comparison holds the value as it was when made. It is tested
            // before ended(), so a condition that comes true at the moment the program ends still
            // counts as met.
            if (comparison(2).holds()) return;
            if (program_.ended())
                throw Error("the program ended before " + condition + " held");
        }
    }

    void tick()
    {
        if (words_.size() > 2) throw Error("tick takes at most one number");
        double n = words_.size() == 2 ? number(1) : 1;
        if (n != std::floor(n) || n < 0) throw Error("tick takes a whole number of ticks");
        // A bare `tick` is one interval and `tick 3` is three times battle::kTickInterval. The
        // limits of advance apply to the product, not to the number of ticks.
        advance(n * battle::kTickInterval);
    }

    // --- expectations -----------------------------------------------------------------

    void pass() { totals_.passed++; }

    // FILE:LINE, and inside repeated blocks the pass of each, outermost first.
    std::string where() const
    {
        std::string at = file_ + ':' + std::to_string(line_);
        if (passes_.empty()) return at;
        at += " (pass ";
        for (size_t i = 0; i < passes_.size(); ++i) at += (i ? ", " : "") + std::to_string(passes_[i]);
        return at + ")";
    }

    // Counts as a failure and also sets anyError. It does not stop anything itself: Session does
    // that when play returns false.
    void reportError(const std::string& what)
    {
        out_ << where() << ": error: " << what << '\n';
        totals_.failed++;
        totals_.anyError = true;
    }

    // Leaves anyError alone, and the session goes on to the next line.
    void fail(const std::string& expected, const std::string& got)
    {
        totals_.failed++;
        out_ << where() << ": expected " << expected << ", got " << got << '\n';
    }

    // The fixed words are tried before a property. They cannot clash with one, because comparison
    // insists on a dot in a property's name.
    void expect()
    {
        if (words_.size() < 2) throw Error("expect what?");
        const std::string& what = plain(1);
        if (what == "ended" || what == "running") {
            arity(2);
            bool wantEnded = what == "ended";
            if (program_.ended() == wantEnded) return pass();
            return fail(what, program_.ended() ? "ended" : "running");
        }
        if (what == "shown") return expectShown();
        if (what == "message") return expectMessage();
        if (what == "focus") return expectFocus();
        if (what == "held") return expectHeld();
        if (what == "announced") return expectAnnounced();
        if (what == "no") {
            arity(3);
            if (plain(2) == "message") return expectNoMessage();
            if (plain(2) == "announcement") return expectNoAnnouncement();
            throw Error("expect no message, or expect no announcement");
        }
        return expectProperty();
    }

    // Holds when the named form is visible and no other is. A form not yet created counts as not
    // visible, and a mismatch lists each visible form.
    void expectShown()
    {
        arity(3);
        const std::string& name = plain(2);
        designOf(name);
        std::string shown;
        bool right = true;
        for (std::string_view form : program_.formNames()) {
            Form* f = program_.findForm(form);
            bool visible = f && f->visible();
            if (visible) shown += (shown.empty() ? "" : ", ") + std::string(form);
            if (visible != (form == name)) right = false;
        }
        if (right) return pass();
        fail("shown " + name, "shown " + (shown.empty() ? std::string("none") : shown));
    }

    // Message boxes are matched in the order they were shown, with nextMessage_ as the cursor. The
    // caption must equal app::kMessageCaption as well, though the line never gives it.
    void expectMessage()
    {
        bool starting = false;
        size_t textAt = 2;
        // An unquoted `starting` asks for a prefix match and moves the text one word on. In quotes
        // the same word is ordinary text, as in `expect message "starting"`.
        if (words_.size() == 4 && !words_[2].quoted && words_[2].text == "starting") {
            starting = true;
            textAt = 3;
        } else {
            arity(3);
        }
        if (!words_[textAt].quoted) throw Error("expect message takes a text in quotes");
        const std::string& want = words_[textAt].text;
        std::string expected = std::string("message ") + (starting ? "starting " : "") + quote(want);
        const auto& messages = host_.messages();
        if (nextMessage_ >= messages.size()) return fail(expected, "no message");
        // The cursor moves on even when the text turns out wrong, so one mismatch does not throw
        // later expectations out of step. With no box left it stays where it is.
        const forms::RecordedMessage& m = messages[nextMessage_++];
        bool textRight = starting ? std::string_view(m.text).starts_with(want) : m.text == want;
        if (textRight && m.caption == app::kMessageCaption) return pass();
        fail(expected, "message " + quote(m.text) + " captioned " + quote(m.caption));
    }

    // Means no box beyond those already matched, not that none was ever shown.
    void expectNoMessage()
    {
        const auto& messages = host_.messages();
        if (nextMessage_ >= messages.size()) return pass();
        std::string got = "message " + quote(messages[nextMessage_].text);
        // The unread boxes are skipped after the failure, so the same ones are not reported again
        // by later lines.
        nextMessage_ = messages.size();
        fail("no message", got);
    }

    // A control as a scenario names it, or none.
    static std::string nameOf(const Control* c)
    {
        return c ? std::string(c->form().name()) + "." + c->name() : std::string("none");
    }

    void expectFocus()
    {
        std::string expected;
        Form* form = nullptr;
        // Four words are `expect focus F none`, three are `expect focus F.C`. The form must have
        // been created but may be hidden.
        if (words_.size() == 4) {
            if (plain(3) != "none") throw Error("expect focus F.C, or expect focus F none");
            form = &createdForm(plain(2));
            expected = "none";
        } else {
            arity(3);
            auto name = splitControl(plain(2));
            form = &createdForm(name.form);
            // The name is rebuilt from the control that was found, so both sides of the comparison
            // are spelled by nameOf and an unknown control is an error.
            expected = nameOf(&control(*form, name.control));
        }
        std::string got = nameOf(form->focus());
        if (got == expected) return pass();
        fail("focus " + expected, "focus " + got);
    }

    // Asks the program, not a form, what is held, so `none` needs no form name.
    void expectHeld()
    {
        arity(3);
        std::string expected = plain(2);
        if (expected != "none") {
            auto name = splitControl(expected);
            expected = nameOf(&control(createdForm(name.form), name.control));
        }
        std::string got = nameOf(program_.held());
        if (got == expected) return pass();
        fail("held " + expected, "held " + got);
    }

    // Works like expectMessage with a cursor of its own, so the order between messages and
    // announcements is not checked. The text must match in full.
    void expectAnnounced()
    {
        arity(3);
        if (!words_[2].quoted) throw Error("expect announced takes a text in quotes");
        const std::string& want = words_[2].text;
        const auto& said = host_.announcements();
        if (nextAnnouncement_ >= said.size()) return fail("announced " + quote(want), "no announcement");
        const std::string& got = said[nextAnnouncement_++];
        if (got == want) return pass();
        fail("announced " + quote(want), "announced " + quote(got));
    }

    void expectNoAnnouncement()
    {
        const auto& said = host_.announcements();
        if (nextAnnouncement_ >= said.size()) return pass();
        std::string got = "announced " + quote(said[nextAnnouncement_]);
        nextAnnouncement_ = said.size();
        fail("no announcement", got);
    }

    // The word count is checked first because comparison(1) reads words_[3] directly.
    void expectProperty()
    {
        if (words_.size() != 4 || words_[2].quoted || words_[2].text != "=")
            throw Error("expect Form.Control.Property = Value");
        Comparison c = comparison(1);
        if (c.holds()) return pass();
        fail(c.name + " = " + show(c.expected), show(c.actual));
    }

    // A property as it stands now beside the value a line gives for it.
    struct Comparison {
        std::string name;
        PropertyValue actual, expected;
        // Equality is exact, with no tolerance for numbers. parseValue returns the same kind of
        // value as actual, so a mismatch is one of value and not of kind.
        bool holds() const { return actual == expected; }
    };

    // Words at, at + 1, at + 2: `Form.Control.Property = Value` or `Form.Property = Value`.
    Comparison comparison(size_t at) const
    {
        const std::string& name = plain(at);
        // The caller must have made sure that this word exists and that the one before it is `=`.
        const Word& value = words_[at + 2];
        size_t firstDot = name.find('.');
        if (firstDot == std::string::npos) throw Error("expected Form.Property or Form.Control.Property");
        std::string formName = name.substr(0, firstDot);
        std::string rest = name.substr(firstDot + 1);
        designOf(formName);
        // The form ends at the first dot and the property starts after the last one.
        // `Lab.Box.Left` gives Lab, Box and Left; dots in between remain in the control's name.
        size_t lastDot = rest.rfind('.');
        // The actual value is read first because its kind decides how the expected word is parsed;
        // it is moved only after parseValue is done with it.
        auto against = [&](PropertyValue actual, const std::string& property) {
            PropertyValue expected = parseValue(value, actual, property);
            return Comparison{name, std::move(actual), std::move(expected)};
        };

        if (lastDot == std::string::npos) {  // a property of the form itself
            if (rest == "AccessibleName") return against(PropertyValue{createdForm(formName).accessibleName()}, rest);
            if (rest != "Visible") throw Error("unknown property of a form: " + rest);
            // Visible can be asked of a form that has not been created, and then reads False;
            // AccessibleName needs the form to exist.
            Form* form = program_.findForm(formName);
            return against(PropertyValue{form && form->visible()}, "Visible");
        }
        std::string controlName = rest.substr(0, lastDot);
        std::string property = rest.substr(lastDot + 1);
        Form& form = createdForm(formName);
        Control& c = control(form, controlName);
        auto actual = forms::readProperty(c, property);
        if (!actual) throw Error(formName + "." + controlName + " has no property " + property);
        return against(*actual, property);
    }

    // The expected value, written as the property's kind of value is written.
    PropertyValue parseValue(const Word& word, const PropertyValue& actual, const std::string& property) const
    {
        if (std::holds_alternative<bool>(actual)) {
            if (word.quoted || (word.text != "True" && word.text != "False"))
                throw Error(property + " is True or False");
            return word.text == "True";
        }
        if (std::holds_alternative<std::string>(actual)) {
            if (!word.quoted) throw Error(property + " is a text in quotes");
            return word.text;
        }
        if (std::holds_alternative<double>(actual)) {
            auto value = word.quoted ? std::nullopt : forms::parseNumber(word.text);
            if (!value) throw Error(property + " is a number");
            return *value;
        }
        // Only a picture is left at this point.
        if (word.quoted) throw Error("Picture is none or Form.Control");
        if (word.text == "none") return Picture{};
        auto name = splitControl(word.text);
        // Takes the picture that the design gives the named control, not the one it shows now, so
        // the name keeps its meaning after pictures have moved and its form need not be created.
        auto picture = forms::designedPicture(designOf(name.form), name.control);
        if (!picture) throw Error(word.text + " holds no picture in the designs");
        return *picture;
    }

    // A value as a scenario would write it.
    std::string show(const PropertyValue& value) const
    {
        if (auto b = std::get_if<bool>(&value)) return *b ? "True" : "False";
        if (auto d = std::get_if<double>(&value)) return forms::numberToText(*d);
        if (auto s = std::get_if<std::string>(&value)) return quote(*s);
        const Picture& picture = std::get<Picture>(value);
        if (picture.empty()) return "none";
        // The first match wins, with a form's image controls tried before its picture store. When
        // several places share a resource, the name shown can differ from the one written in the
        // scenario.
        for (std::string_view form : program_.formNames()) {
            const forms::FormDesign& design = designOf(form);
            for (const auto& d : design.controls)
                if (d.kind == forms::ControlKind::Image && d.picture == picture.resource)
                    return std::string(form) + "." + std::string(d.name);
            for (const auto& p : design.pictureStore)
                if (p.resource == picture.resource) return std::string(form) + "." + std::string(p.name);
        }
        // No design names this resource, so its own name is shown.
        return std::string(picture.resource);
    }

    // --- print ------------------------------------------------------------------------

    void printControl(const Control& c)
    {
        out_ << c.form().name() << '.' << c.name() << ':';
        // The dereference relies on propertyNames giving names that readProperty can read for this
        // control.
        for (std::string_view p : forms::propertyNames(c)) out_ << ' ' << p << '=' << show(*forms::readProperty(c, p));
        out_ << '\n';
    }

    // Writes state without touching the totals. A name with no dot is a form, printed with its
    // controls; otherwise a single control is printed. Hidden forms can be printed too, once
    // created.
    void print()
    {
        arity(2);
        const std::string& name = plain(1);
        if (name.find('.') == std::string::npos) {
            Form& form = createdForm(name);
            out_ << name << ": Visible=" << (form.visible() ? "True" : "False") << '\n';
            for (const auto& c : form.controls()) printControl(*c);
            return;
        }
        auto n = splitControl(name);
        printControl(control(createdForm(n.form), n.control));
    }

    std::string file_;
    // The stream and the totals belong to the caller and must outlive the session.
    std::ostream& out_;
    Totals& totals_;
    forms::HeadlessHost host_;
    // Built from host_, so host_ must stay declared above it: members are initialised in order of
    // declaration.
    forms::Program program_{host_, app::kMessageCaption};
    std::vector<Word> words_;
    // Index of the first message box that no expectation has used yet; nextAnnouncement_ does the
    // same for announcements.
    size_t nextMessage_ = 0;
    size_t nextAnnouncement_ = 0;
    int line_ = 0;
    std::vector<long> passes_;
};

Session::Session(std::string_view file, std::ostream& out, Totals& totals)
    : player_(std::make_unique<Player>(file, out, totals))
{
}

// Defined here, where Player is a complete type, because destroying player_ needs its definition.
Session::~Session() = default;

// Once an error has stopped the session, further lines are ignored and false is returned again. A
// failed expectation still returns true.
bool Session::play(std::string_view line, int number, const std::vector<long>& passes)
{
    if (stopped_) return false;
    stopped_ = !player_->play(line, number, passes);
    return !stopped_;
}

// The first fault stands: after a stop nothing more is reported.
void Session::refuse(int number, const std::string& what)
{
    if (stopped_) return;
    player_->refuse(number, what);
    stopped_ = true;
}

forms::Program& Session::program() { return player_->program(); }

const forms::HeadlessHost& Session::host() const { return player_->host(); }

// The session, and with it the program, is started before the text is read, so that a fault of
// shape is reported through the same path as a bad line. The steps hold views into text, which
// must stay alive until the loop is done.
void play(std::string_view file, std::string_view text, std::ostream& out, Totals& totals)
{
    Session session(file, out, totals);
    auto read = readScript(text);
    if (auto* error = std::get_if<ScriptError>(&read)) return session.refuse(error->line, error->what);
    const Script& script = std::get<Script>(read);
    if (!script.anyCommand) return session.refuse(0, "the file holds no command");

    struct Pass {
        size_t repeat;  // the index of its `repeat` step
        long number;
    };
    std::vector<Pass> open;
    // The pass numbers of open, in the same order, in the form Session::play takes; the two must
    // be pushed, counted up and popped together.
    std::vector<long> passes;
    for (size_t i = 0; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        switch (step.kind) {
        case Step::Kind::Repeat:
            open.push_back({i, 1});
            passes.push_back(1);
            break;
        case Step::Kind::End:
            // For `repeat 3` the number starts at 1; the first two arrivals here raise it to 2 and
            // 3 and jump back, the third closes the block. readScript has matched the blocks, so
            // open is not empty.
            if (open.back().number < script.steps[open.back().repeat].count) {
                passes.back() = ++open.back().number;
                // The loop's ++i then lands just past the `repeat`, so that step is not run again
                // and no second Pass is opened for the block.
                i = open.back().repeat;  // on to the first line of the block again
            } else {
                open.pop_back();
                passes.pop_back();
            }
            break;
        case Step::Kind::Line:
            // False means an error, which ends the file even inside open blocks.
            if (!session.play(step.text, step.line, passes)) return;
            break;
        }
    }
}

}  // namespace scenario

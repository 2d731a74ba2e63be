#include "tools/monkey/monkey.h"

#include "battle/roles.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"
#include "lab/roles.h"
#include "tools/monkey/invariants.h"
#include "tools/scenario/scenario.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

namespace monkey {

namespace {

using forms::Control;
using forms::Form;
using forms::KeyAction;

// The names of the core's keys whose action is one of `actions`, in the table's order.
std::vector<std::string_view> keysThat(std::initializer_list<KeyAction> actions)
{
    std::vector<std::string_view> names;
    for (const forms::KeyRow& row : forms::kKeys)
        if (std::find(actions.begin(), actions.end(), row.action) != actions.end()) names.push_back(row.name);
    return names;
}

// In a burst, a button pressed from the keyboard, chosen among those shown when it is played.
const std::string kKeyboardPress = "<keyboard>";

class Player {
public:
    Player(const Options& options, std::ostream& log) : options_(options), log_(log), random_(options.seed) {}

    Report run()
    {
        while (report_.events < options_.events && !report_.failed) playSession();
        return report_;
    }

private:
    void playSession()
    {
        ++report_.sessions;
        std::uint32_t gameSeed = static_cast<std::uint32_t>(random_());
        runnerOutput_.str("");
        scenario::Totals totals;
        scenario::Session session("monkey", runnerOutput_, totals);
        lines_.clear();
        invariants_ = Invariants{};
        if (!play(session, "seed " + std::to_string(gameSeed))) return;

        for (int n = 0; n < options_.maxSessionEvents && report_.events < options_.events; ++n) {
            if (session.program().ended()) {
                ++report_.endings;
                break;
            }
            const Form* burstForm = shownForm(session.program());
            for (std::string line : nextEvent(session.program())) {
                // A burst is cut short by the end of the battle, or by a button that left the
                // screen: its remaining places belong to a form no longer shown.
                if (session.program().ended() || shownForm(session.program()) != burstForm) break;
                if (line == kKeyboardPress) line = keyboardPress(*burstForm);
                // A key that would press "Выход" is mostly left out, as a click on it is.
                if (line.starts_with("key ") && (line.ends_with(" Space") || line.ends_with(" Enter")) &&
                    burstForm->focus() && endsTheGame(*burstForm->focus()) && !chance(3))
                    line = "tick";
                if (line.empty()) line = "tick";
                if (!play(session, line)) return;
            }
        }
        report_.virtualMs += session.program().now();
    }

    bool play(scenario::Session& session, const std::string& line)
    {
        lines_.push_back(line);
        ++report_.events;
        bool heldBefore = session.program().held() != nullptr;
        if (!session.play(line, static_cast<int>(lines_.size())))
            return broken("the runner refused the line: " + runnerOutput_.str());
        if (line.starts_with("key ") && !heldBefore && session.program().held()) ++report_.keyboardPickUps;
        if (auto rule = invariants_.check(session.program(), {session.host().outlineShown(), session.host().messages().size()})) return broken(*rule);
        return true;
    }

    bool broken(const std::string& rule)
    {
        report_.failed = true;
        std::ostringstream what;
        what << "seed " << options_.seed << ", session " << report_.sessions << ", event " << lines_.size() << " ("
             << lines_.back() << "): " << rule;
        report_.failure = what.str();
        report_.replayFile = options_.failureDir + "/monkey-seed-" + std::to_string(options_.seed) + ".scenario";
        std::ofstream file(report_.replayFile);
        file << "# Replays a monkey session: " << report_.failure << "\n";
        for (const std::string& line : lines_) file << line << "\n";
        log_ << "FAILED " << report_.failure << "\nreplay: zorgaly-scenario " << report_.replayFile << "\n";
        return false;
    }

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    const Form* shownForm(const forms::Program& program) const
    {
        for (std::string_view name : program.formNames())
            if (const Form* form = program.findForm(name); form && form->visible()) return form;
        return nullptr;
    }

    // Controls that take the mouse at their centre, as `click` and `drag` need.
    std::vector<const Control*> reachable(const Form& form, bool picturesOnly) const
    {
        std::vector<const Control*> found;
        for (const auto& c : form.controls()) {
            if (picturesOnly && c->kind() != forms::ControlKind::Image) continue;
            forms::Rect r = c->formRect();
            if (form.controlAt(r.left + r.width / 2, r.top + r.height / 2) == c.get()) found.push_back(c.get());
        }
        return found;
    }

    std::string place(const Form& form)
    {
        const auto& d = form.design();
        int x = below(static_cast<int>(d.clientWidth) + 600) - 300;
        int y = below(static_cast<int>(d.clientHeight) + 600) - 300;
        return std::string(form.name()) + " " + std::to_string(x) + " " + std::to_string(y);
    }

    static std::string name(const Form& form, const Control& c) { return std::string(form.name()) + "." + c.name(); }

    std::vector<std::string> nextEvent(const forms::Program& program)
    {
        const Form* form = shownForm(program);
        int roll = below(100);
        if (!form || roll >= 65) return timeOrRandom(roll);
        if (roll < 25) {
            auto targets = reachable(*form, false);
            if (targets.empty()) return {"tick"};
            const Control* c = targets[static_cast<size_t>(below(static_cast<int>(targets.size())))];
            if (endsTheGame(*c) && !chance(3)) return {"tick"};
            return {"click " + name(*form, *c)};
        }
        if (roll < 45) {
            auto sources = reachable(*form, true);
            const auto& all = form->controls();
            if (sources.empty() || all.empty()) return {"tick"};
            const Control* s = sources[static_cast<size_t>(below(static_cast<int>(sources.size())))];
            const Control* t = all[static_cast<size_t>(below(static_cast<int>(all.size())))].get();
            return {"drag " + name(*form, *s) + " " + name(*form, *t)};
        }
        if (roll < 50) return heldDrag(*form);
        if (roll < 55) return keyboardHold(*form);
        if (roll < 62) {
            // A button from the keyboard, or any key; now and then the window system closes
            // the window.
            if (chance(1) && chance(20)) return {"close " + std::string(form->name())};
            if (chance(50)) return {anyKey(*form)};
            std::string key = keyboardPress(*form);
            return {key.empty() ? "tick" : key};
        }
        // A raw gesture: press, wander, release, anywhere (also outside the window).
        std::vector<std::string> gesture{"press " + place(*form)};
        for (int moves = below(4); moves > 0; --moves) gesture.push_back("move " + place(*form));
        gesture.push_back("release " + place(*form));
        if (form->name() == battle::roles::kForm && chance(50)) return enemyBurst();
        return gesture;
    }

    // A visible button of the form pressed from the keyboard, or nothing if none is shown.
    std::string keyboardPress(const Form& form)
    {
        std::vector<const Control*> buttons;
        for (const auto& c : form.controls())
            if (c->kind() == forms::ControlKind::CommandButton && c->shown()) buttons.push_back(c.get());
        if (buttons.empty()) return {};
        const Control* b = buttons[static_cast<size_t>(below(static_cast<int>(buttons.size())))];
        if (endsTheGame(*b) && !chance(3)) return {};
        return "activate " + name(form, *b);
    }

    // A picture pressed and held while the keyboard presses buttons (which may open boxes or
    // leave the screen) and the clock runs on, then let go anywhere: over a control or not.
    std::vector<std::string> heldDrag(const Form& form)
    {
        auto pictures = reachable(form, true);
        if (pictures.empty()) return {"tick"};
        const Control* held = pictures[static_cast<size_t>(below(static_cast<int>(pictures.size())))];
        forms::Rect r = held->formRect();
        auto at = [&form](forms::Rect box) {
            return std::string(form.name()) + " " + std::to_string(static_cast<long>(box.left + box.width / 2)) + " " +
                   std::to_string(static_cast<long>(box.top + box.height / 2));
        };
        std::vector<std::string> lines{"press " + at(r)};
        for (int steps = 1 + below(4); steps > 0; --steps) {
            int what = below(10);
            if (what < 4) {
                lines.push_back(kKeyboardPress);  // chosen when it is played: buttons come and go
            } else if (what < 7) {
                lines.push_back("tick " + std::to_string(below(25)));
            } else {
                lines.push_back("move " + place(form));
            }
        }
        const auto& all = form.controls();
        const Control* over = all[static_cast<size_t>(below(static_cast<int>(all.size())))].get();
        lines.push_back("release " + (chance(80) ? at(over->formRect()) : place(form)));
        return lines;
    }

    std::string key(const Form& form, std::string_view name) const
    {
        return "key " + std::string(form.name()) + " " + std::string(name);
    }

    // Any key but Space and Enter on "Выход", which would end most sessions at once.
    std::string anyKey(const Form& form)
    {
        const forms::KeyRow& row = forms::kKeys[below(static_cast<int>(std::size(forms::kKeys)))];
        std::string_view name = row.name;
        bool presses = row.action == KeyAction::Press;
        if (presses && form.focus() && endsTheGame(*form.focus()) && !chance(3)) return "tick";
        return key(form, name);
    }

    // The focus moved along the chain and Space pressed, which picks a picture up when the
    // focus is on one; then keys, buttons from the keyboard, the clock and the mouse while it
    // is held, and at the end Space or Enter to drop it where it points, or Escape.
    std::vector<std::string> keyboardHold(const Form& form)
    {
        std::vector<std::string> lines;
        for (int tabs = below(8); tabs > 0; --tabs)
            lines.push_back(key(form, forms::keyName(chance(70) ? forms::Key::Tab : forms::Key::ShiftTab)));
        lines.push_back(key(form, forms::keyName(forms::Key::Space)));
        static const std::vector<std::string_view> moves = keysThat({KeyAction::Forward, KeyAction::Back});
        for (int steps = 1 + below(4); steps > 0; --steps) {
            int what = below(10);
            if (what < 4) lines.push_back(key(form, moves[static_cast<size_t>(below(static_cast<int>(moves.size())))]));
            else if (what < 6) lines.push_back(kKeyboardPress);
            else if (what < 8) lines.push_back("tick " + std::to_string(below(25)));
            else lines.push_back("move " + place(form));
        }
        static const std::vector<std::string_view> ends = keysThat({KeyAction::Press, KeyAction::PutBack});
        lines.push_back(key(form, ends[static_cast<size_t>(below(static_cast<int>(ends.size())))]));
        return lines;
    }

    // "Ход врага" pressed in quick succession, a few ticks apart or none.
    std::vector<std::string> enemyBurst()
    {
        std::vector<std::string> burst;
        for (int presses = 2 + below(3); presses > 0; --presses) {
            burst.push_back("click " + std::string(battle::roles::kForm) + "." + std::string(battle::roles::kEnemyTurnButton));
            if (chance(60)) burst.push_back("tick " + std::to_string(below(3)));
        }
        return burst;
    }

    std::vector<std::string> timeOrRandom(int roll)
    {
        if (roll < 85 || roll >= 100) return {"tick " + std::to_string(1 + below(40))};
        if (roll < 90) return {"wait " + std::to_string(below(300))};
        // Draws at the edges of the range as well as anywhere inside it.
        static const char* const edges[] = {"0", "0.33333331", "0.33333334", "0.6666666", "0.6666667", "0.99999994"};
        std::string line = "random";
        for (int n = 1 + below(3); n > 0; --n)
            line += " " + (chance(30) ? std::string(edges[below(6)]) : std::to_string(below(1000000) / 1e6));
        return {line};
    }

    const Options& options_;
    std::ostream& log_;
    std::mt19937 random_;
    Report report_;
    Invariants invariants_;
    std::vector<std::string> lines_;
    std::ostringstream runnerOutput_;  // what the runner prints; the monkey reports failures itself
};

}  // namespace

bool endsTheGame(const forms::Control& control)
{
    std::string_view form = control.form().name();
    return (form == lab::roles::kForm && control.name() == lab::roles::kExit) ||
           (form == battle::roles::kForm && control.name() == battle::roles::kExitButton);
}

Report run(const Options& options, std::ostream& log) { return Player(options, log).run(); }

}  // namespace monkey

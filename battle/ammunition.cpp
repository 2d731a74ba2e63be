#include "battle/ammunition.h"

#include "battle/counters.h"
#include "battle/hit_or_miss.h"

#include <vector>

namespace battle {

namespace {
// One kind's controls, looked up once when the screen is wired.
struct Loadable {
    std::string_view tag;
    forms::Label& count;
    double cost;
    forms::Image& loadedCatapult;
    forms::CommandButton& fireButton;
};
}  // namespace

void wireLoading(forms::Form& form)
{
    forms::Image& emptyCatapult = form.image("Image7");
    forms::Label& movePoints = form.label("Label13");
    std::vector<Loadable> kinds;
    for (const Ammunition& kind : kAmmunition)
        kinds.push_back({kind.tag, form.label(kind.count), kind.cost, form.image(kind.loadedCatapult),
                         form.button(kind.fireButton)});

    form.onDragDrop("Image7", [kinds, &emptyCatapult, &movePoints](forms::Control& source) {
        // One test per kind, each against the source's Tag: a source of any other Tag loads
        // nothing, and the buttons below are still derived from the pictures.
        for (const Loadable& kind : kinds) {
            if (source.tag() != kind.tag) continue;
            counters::add(kind.count, -1);
            counters::add(movePoints, -kind.cost);
            emptyCatapult.setVisible(false);
            kind.loadedCatapult.setVisible(true);
        }
        for (const Loadable& kind : kinds) kind.fireButton.setVisible(kind.loadedCatapult.visible());
    });
}

void wireFiring(forms::Form& form)
{
    forms::Label& lastDraw = form.label("Label14");
    for (const Ammunition& kind : kAmmunition) {
        forms::CommandButton& fire = form.button(kind.fireButton);
        forms::Timer& hit = form.timer(kind.hitTimer);
        forms::Timer& miss = form.timer(kind.missTimer);
        form.onClick(kind.fireButton, [&lastDraw, &fire, &hit, &miss] {
            startShot(lastDraw, hit, miss);
            // Hidden at once, so the kind's hit and miss flights can never run together.
            fire.setVisible(false);
        });
    }
}

}  // namespace battle

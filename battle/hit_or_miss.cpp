#include "battle/hit_or_miss.h"

#include "battle/counters.h"
#include "forms_runtime/form.h"
#include "forms_runtime/program.h"

#include <cmath>

namespace battle {

void startShot(forms::Label& lastDraw, forms::Timer& hit, forms::Timer& miss)
{
    // Multiplied in double so that no random number just below 1 can round up to a draw of
    // kDrawOutcomes.
    double draw = std::floor(static_cast<double>(lastDraw.form().program().random().next()) * kDrawOutcomes);
    counters::write(lastDraw, draw);
    // The label is the one record of the draw; the decision is made from what it holds.
    if (drawHits(counters::read(lastDraw)))
        hit.setEnabled(true);
    else
        miss.setEnabled(true);
}

}  // namespace battle

#include "forms_runtime/tab_chain.h"

#include "forms_runtime/form.h"

#include <algorithm>
#include <iterator>

namespace forms {

namespace {
// As a page is read: a control whose middle lies level with the first control of a row
// belongs to that row, however ragged the row's tops; rows from the top, each from the left.
void sortAsRead(std::vector<Control*>& controls)
{
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->formRect().top < b->formRect().top; });
    for (auto row = controls.begin(); row != controls.end();) {
        Rect first = (*row)->formRect();
        auto end = std::find_if(std::next(row), controls.end(), [&](const Control* c) {
            Rect r = c->formRect();
            return r.top + r.height / 2 >= first.top + first.height;
        });
        std::stable_sort(row, end, [](const Control* a, const Control* b) { return a->formRect().left < b->formRect().left; });
        row = end;
    }
}
}  // namespace

void sortInTabOrder(std::vector<Control*>& controls)
{
    auto unplaced = std::stable_partition(controls.begin(), controls.end(),
                                          [](const Control* c) { return c->design().tabIndex >= 0; });
    std::stable_sort(controls.begin(), unplaced,
                     [](const Control* a, const Control* b) { return a->design().tabIndex < b->design().tabIndex; });
    std::vector<Control*> rest(unplaced, controls.end());
    sortAsRead(rest);
    std::copy(rest.begin(), rest.end(), unplaced);
}

std::vector<Control*> tabChain(const Form& form)
{
    std::vector<Control*> chain;
    for (const auto& c : form.controls()) {
        ControlKind k = c->kind();
        if (k == ControlKind::CommandButton || k == ControlKind::Image || k == ControlKind::Label) chain.push_back(c.get());
    }
    sortInTabOrder(chain);
    return chain;
}

Control* nextInOrder(const std::vector<Control*>& order, const Control* from, int step,
                     const std::function<bool(const Control&)>& wanted)
{
    auto n = static_cast<long>(order.size());
    if (n == 0) return nullptr;
    auto at = std::find(order.begin(), order.end(), from);
    // From nowhere, the first step lands on the first control (or, going back, the last).
    long start = at == order.end() ? (step > 0 ? n - 1 : 0) : at - order.begin();
    for (long i = 1; i <= n; ++i) {
        Control* c = order[static_cast<size_t>(((start + step * i) % n + n) % n)];
        if (wanted(*c)) return c;
    }
    return nullptr;
}

}  // namespace forms

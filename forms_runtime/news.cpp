#include "forms_runtime/news.h"

#include "forms_runtime/form.h"

#include <algorithm>
#include <utility>

namespace forms {

void News::announce(const Form& form, Wording wording)
{
    if (!form.visible()) {
        waiting_.push_back({&form, std::move(wording)});
        return;
    }
    say(wording);
    // What changed before the news in its own event is what the news tells of.
    if (!latestInThisEvent_) latest_.clear();
    latest_.push_back({&form, std::move(wording)});
    latestAt_ = clock_.now();
    latestInThisEvent_ = true;
    changedSinceLatest_ = false;
}

void News::controlChanged(const Form& form)
{
    if (latestInThisEvent_) return;
    if (!latest_.empty() && latest_.front().form == &form) changedSinceLatest_ = true;
}

void News::eventEnded()
{
    if (--depth_ > 0) return;
    if (changedSinceLatest_) latest_.clear();
    changedSinceLatest_ = false;
    latestInThisEvent_ = false;
}

void News::hidden(const Form& form)
{
    // The changes of the event that leaves the screen do not count: they come with the leaving.
    if (!latest_.empty() && latest_.front().form == &form && clock_.now() - latestAt_ < kMomentToHearMs)
        for (Item& item : latest_) leftBehind_.push_back(std::move(item.wording));
    latest_.clear();
    changedSinceLatest_ = false;
}

void News::shown(const Form& form)
{
    auto forThis = [&](const Item& item) { return item.form == &form; };
    std::vector<Item> due;
    std::copy_if(waiting_.begin(), waiting_.end(), std::back_inserter(due), forThis);
    std::erase_if(waiting_, forThis);
    for (const Item& item : due) say(item.wording);
    for (const Wording& wording : std::exchange(leftBehind_, {})) say(wording);
}

}  // namespace forms

#include "hosts/headless/headless_host.h"

#include "forms_runtime/program.h"

namespace forms {

void HeadlessHost::showMessage(std::string_view caption, std::string_view text)
{
    messages_.push_back({std::string(caption), std::string(text)});
}

// The virtual clock's time, so that a run is the same every time it is played.
std::uint32_t HeadlessHost::clockSeed()
{
    return program_ ? static_cast<std::uint32_t>(program_->now()) : 0u;
}

}  // namespace forms

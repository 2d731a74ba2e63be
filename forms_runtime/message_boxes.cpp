#include "forms_runtime/message_boxes.h"

namespace forms {

namespace {
// Keeps the count of open message boxes right however the box is left.
struct ModalScope {
    explicit ModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~ModalScope() { --depth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    int& depth_;
};
}  // namespace

void MessageBoxes::show(std::string_view text)
{
    ModalScope scope(open_);
    host_.showMessage(caption_, text);
}

}  // namespace forms

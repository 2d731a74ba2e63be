// Зоргалы in a web page: the program starts by showing the main menu, as on the desktop; the
// page drives it from then on.

#include "app/screens.h"
#include "hosts/web/application.h"

namespace {
constexpr forms::web::Application kWebApplication = {
    .registerForms = app::registerScreens,
    .firstForm = app::kFirstScreen,
    .messageCaption = app::kMessageCaption,
};
}  // namespace

int main() { return forms::web::run(kWebApplication); }

// Зоргалы: the program starts by showing the main menu; nothing of its own runs before.

#include "app/screens.h"
#include "forms_runtime/qt/application.h"

int main(int argc, char** argv)
{
    return forms::qt::run(argc, argv,
                          {.registerForms = app::registerScreens,
                           .firstForm = app::kFirstScreen,
                           .desktopFileName = "example.tyldo.Zorgaly"});
}

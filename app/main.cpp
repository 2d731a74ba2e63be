// Зоргалы: the program starts by showing the main menu; nothing of its own runs before.

#include "app/desktop.h"

int main(int argc, char** argv) { return forms::qt::run(argc, argv, app::kDesktopApplication); }

/*
 * Hands the program its screen definitions; the opening one is chosen by name, through
 * kFirstScreen.
 */
#include "app/screens.h"

#include "app/main_menu_screen.h"
#include "battle/battle_screen.h"
#include "lab/lab_screen.h"

namespace app {

void registerScreens(forms::Program& program)
{
    program.addForm(mainMenuScreen());
    program.addForm(lab::labScreen());
    program.addForm(battle::battleScreen());
}

}  // namespace app

// The game started exactly as its program file starts it (app/main.cpp: forms::qt::run with
// the three screens), so that what is measured is the program the player runs. The probe is
// installed from the application object's constructor, before the first screen exists; the
// only other difference is that the screens' registration keeps a pointer to the program for
// the driver and the picture figures.
//
// Besides the probe's modes: ZORGALY_BENCH_SCREEN=FormN makes the tour go to that one screen
// (idle runs), and ZORGALY_BENCH=cadence plays the battle for ZORGALY_BENCH_SECONDS (60).

#include "battle_driver.h"
#include "probe.h"
#include "screen_tour.h"
#include "shown_pictures.h"

#include "app/desktop.h"
#include "battle/roles.h"
#include "forms_runtime/program.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string>

namespace {

forms::Program* theProgram = nullptr;

void registerScreens(forms::Program& program)
{
    theProgram = &program;
    app::registerScreens(program);
}

std::string environment(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

void installGameProbe()
{
    bench::installProbe({
        .tour =
            [] {
                std::string screen = environment("ZORGALY_BENCH_SCREEN", "");
                if (screen.empty())
                    bench::tourScreens([](std::string_view form) { bench::printMemory(std::string(form).c_str()); });
                else
                    bench::reachScreen(screen);
            },
        .figures = [] { bench::printPictureFigures(*theProgram); },
        .ownMode =
            [](std::string_view mode) {
                if (mode != "cadence") return false;
                bench::reachScreen(battle::roles::kForm);
                double seconds = std::strtod(environment("ZORGALY_BENCH_SECONDS", "60").c_str(), nullptr);
                auto* driver = new bench::BattleDriver(*theProgram, seconds);
                driver->setParent(QCoreApplication::instance());
                driver->start();
                return true;
            },
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installGameProbe)

int main(int argc, char** argv)
{
    forms::qt::Application application = app::kDesktopApplication;
    application.registerForms = registerScreens;
    return forms::qt::run(argc, argv, application);
}

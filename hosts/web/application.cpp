#include "hosts/web/application.h"

#include "forms_runtime/program.h"
#include "hosts/web/web_host.h"

namespace forms::web {

WebHost& theHost()
{
    static WebHost host;
    return host;
}

int run(const Application& application)
{
    // Both live as long as the page: main() returns, and the page's events drive them on.
    static Program program(theHost(), application.messageCaption);
    theHost().attach(program);
    if (application.registerForms) application.registerForms(program);
    program.start(application.firstForm);
    return 0;
}

}  // namespace forms::web

#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A design that does not hold together: a handler wired to a control the design lacks,
// a control of the wrong class, a frame that does not exist. Raised when the form is built.
class DesignError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A call that fails while the game runs. Nothing in the game catches it: the runtime
// reports it and ends the program.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by Program::endAndUnwind() so that nothing after it in the running handler runs;
// caught where the runtime dispatches events.
struct ProgramEnded {};

}  // namespace forms

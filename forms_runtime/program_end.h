#pragma once
// The program's end: once ended, by the game, the window system or a runtime error, nothing
// of it runs again.

namespace forms {

class ProgramEnd {
public:
    bool ended() const { return ended_; }
    // Ended by a runtime error, which the runtime reported.
    bool failed() const { return failed_; }

    // Returns false when the program had already ended, so the end is told only once.
    bool end()
    {
        if (ended_) return false;
        ended_ = true;
        return true;
    }
    void fail() { failed_ = true; }

private:
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace forms

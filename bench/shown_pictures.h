#pragma once
// The memory the pictures need once decoded: width x height x 4 bytes for each picture, counted
// once however many controls show it (the host keeps one decoded copy of each).

namespace forms {
class Program;
}

namespace bench {

// Prints "picture FORM RESOURCE WIDTH HEIGHT" for every picture shown on a created screen, then
// "shown-pictures-bytes N" for those and "designed-pictures-bytes N" for every picture that
// any screen's design holds (what the screens could show in the course of play).
void printPictureFigures(const forms::Program& program);

}  // namespace bench

// The lab's commands: a drop into the TOXIC barrel, "Отмена", "Мутировать",
// "Главное меню" and "Выход". The lab keeps no state of its own: which animals are in the
// container is which of their pictures are hidden.

#include "lab/lab_screen.h"

#include "app/screen_switch.h"
#include "forms_runtime/errors.h"
#include "lab/lab_design.h"
#include "lab/mutations.h"

#include <array>
#include <memory>
#include <string>

namespace lab {

namespace {
constexpr std::string_view kEmptyContainer = "Поместите животное в контейнер с надписью TOXIC !";

struct AnimalControls {
    forms::Image* picture;
    forms::Label* nameLabel;
};

struct Lab {
    std::array<AnimalControls, kAnimalCount> animals;
    forms::Image& result;
    forms::Label& mutantName;
    forms::Label& mutantDescription;
};

Lab lookUp(forms::Form& form)
{
    Lab lab{.animals = {}, .result = form.image("Image7"), .mutantName = form.label("Label9"),
            .mutantDescription = form.label("Label10")};
    for (std::size_t i = 0; i < kAnimalCount; ++i)
        lab.animals[i] = {&form.image(kAnimals[i].picture), &form.label(kAnimals[i].nameLabel)};
    // A mutant without its picture would only show up when that set is mutated.
    for (const Mutation& mutation : mutations())
        if (!form.designedPicture(mutation.picture))
            throw forms::DesignError("Form2 stores no picture " + std::string(mutation.picture));
    return lab;
}

AnimalSet inContainer(const Lab& lab)
{
    AnimalSet set = kNoAnimals;
    for (std::size_t i = 0; i < kAnimalCount; ++i)
        if (!lab.animals[i].picture->visible()) set |= animalBit(i);
    return set;
}

bool containerEmpty(const Lab& lab)
{
    for (const AnimalControls& animal : lab.animals)
        if (!animal.nameLabel->visible()) return false;
    return true;
}

// The animal leaves the row, and its name with it. Only the animals can be dragged here;
// the Tag tells which one it is.
void dropIntoContainer(const Lab& lab, forms::Control& dropped)
{
    dropped.setVisible(false);
    for (std::size_t i = 0; i < kAnimalCount; ++i)
        if (dropped.tag() == kAnimals[i].tag) lab.animals[i].nameLabel->setVisible(false);
}

// Every animal back in the row. The result view keeps its last picture: it shows again,
// without name and description, if the empty container is mutated.
void emptyContainer(const Lab& lab)
{
    for (const AnimalControls& animal : lab.animals) animal.picture->setVisible(true);
    for (const AnimalControls& animal : lab.animals) animal.nameLabel->setVisible(true);
    lab.mutantName.setCaption("");
    lab.mutantDescription.setCaption("");
    lab.result.setVisible(false);
}

// The result view is shown first, whatever the container holds, and the empty-container
// message only warns: the command goes on, finds no mutant and leaves the view as it was.
void mutate(forms::Form& form, const Lab& lab)
{
    lab.result.setVisible(true);
    if (containerEmpty(lab)) form.program().messageBox(kEmptyContainer);
    const Mutation* mutation = mutationOf(inContainer(lab));
    if (!mutation) return;
    lab.result.setPicture(*form.designedPicture(mutation->picture));
    lab.mutantName.setCaption(mutation->name);
    lab.mutantDescription.setCaption(mutation->description);
}

void wire(forms::Form& form)
{
    // Lives as long as the form: the handlers below share it.
    auto lab = std::make_shared<const Lab>(lookUp(form));
    form.onDragDrop("Image6", [lab](forms::Control& dropped) { dropIntoContainer(*lab, dropped); });
    form.onClick("Command1", [lab] { emptyContainer(*lab); });
    form.onClick("Command2", [&form, lab] { mutate(form, *lab); });
    form.onClick("Command4", [&form] { app::switchScreen(form, "Form1"); });
    form.onClick("Label7", [&form] { form.program().endAndUnwind(); });
}
}  // namespace

forms::FormDefinition labScreen() { return {&labDesign(), wire}; }

}  // namespace lab

// Form2, the lab: every handler of the screen as a member of one object that looks its
// controls up once. The lab keeps no state of its own: which animals are in the container is
// which of their pictures are hidden. The rules are the tables in animals.h and mutations.cpp.

#include "lab/lab_screen.h"

#include "forms_runtime/errors.h"
#include "lab/lab_design.h"
#include "lab/mutations.h"
#include "lab/roles.h"
#include "lab/spoken.h"
#include "lab/texts.h"

#include <array>
#include <string>

namespace lab {

namespace {
class LabScreen final : public forms::Screen {
public:
    explicit LabScreen(forms::Form& form);

private:
    struct AnimalControls {
        forms::Image* picture;
        forms::Label* nameLabel;
    };

    // A drop into the TOXIC barrel.
    void dropIntoContainer(forms::Control& dropped);
    // "Отмена".
    void emptyContainer();
    // "Мутировать".
    void mutate();
    void backToMenu();
    void exit();

    AnimalSet inContainer() const;
    bool containerEmpty() const;

    forms::Form& form_;
    std::array<AnimalControls, kAnimalCount> animals_{};
    forms::Image& result_;
    forms::Label& mutantName_;
    forms::Label& mutantDescription_;
};

LabScreen::LabScreen(forms::Form& form)
    : form_(form),
      result_(form.image(roles::kResult)),
      mutantName_(form.label(roles::kMutantName)),
      mutantDescription_(form.label(roles::kMutantDescription))
{
    for (std::size_t i = 0; i < kAnimalCount; ++i)
        animals_[i] = {&form.image(kAnimals[i].picture), &form.label(kAnimals[i].nameLabel)};
    // A mutant without its picture would only show up when that set is mutated.
    for (const Mutation& mutation : mutations())
        if (!form.designedPicture(mutation.picture))
            throw forms::DesignError(std::string(roles::kForm) + " stores no picture " + std::string(mutation.picture));

    // What a screen reader says for them: the animals by the names under them (and an animal
    // picked up by the keyboard as in the hand), the result view by its mutant's name once
    // there is one.
    form.setAccessibleName(std::string(spoken::kWindow));
    form.control(roles::kContainer).setAccessibleName(std::string(spoken::kContainer));
    for (const AnimalControls& animal : animals_) {
        animal.picture->setAccessibleName(animal.nameLabel->caption());
        animal.picture->setPickUpNews(spoken::inHand(animal.nameLabel->caption()));
    }
    result_.nameBy([this] {
        return mutantName_.caption().empty() ? std::string(spoken::kNoMutant) : mutantName_.caption();
    });

    form.onDragDrop(roles::kContainer, [this](forms::Control& dropped) { dropIntoContainer(dropped); });
    form.onClick(roles::kCancelButton, [this] { emptyContainer(); });
    form.onClick(roles::kMutateButton, [this] { mutate(); });
    form.onClick(roles::kMenuButton, [this] { backToMenu(); });
    form.onClick(roles::kExit, [this] { exit(); });
}

AnimalSet LabScreen::inContainer() const
{
    AnimalSet set = kNoAnimals;
    for (std::size_t i = 0; i < kAnimalCount; ++i)
        if (!animals_[i].picture->visible()) set |= animalBit(i);
    return set;
}

bool LabScreen::containerEmpty() const
{
    for (const AnimalControls& animal : animals_)
        if (!animal.nameLabel->visible()) return false;
    return true;
}

// The animal leaves the row, and its name with it. Only the animals can be dragged here;
// the Tag tells which one it is.
void LabScreen::dropIntoContainer(forms::Control& dropped)
{
    dropped.setVisible(false);
    for (std::size_t i = 0; i < kAnimalCount; ++i) {
        if (dropped.tag() != kAnimals[i].tag) continue;
        animals_[i].nameLabel->setVisible(false);
        form_.program().announce(form_, spoken::inContainer(animals_[i].nameLabel->caption()));
    }
}

// Every animal back in the row. The result view keeps its last picture: it shows again,
// without name and description, if the empty container is mutated.
void LabScreen::emptyContainer()
{
    bool hadAnimals = !containerEmpty();
    for (const AnimalControls& animal : animals_) animal.picture->setVisible(true);
    for (const AnimalControls& animal : animals_) animal.nameLabel->setVisible(true);
    mutantName_.setCaption("");
    mutantDescription_.setCaption("");
    result_.setVisible(false);
    if (hadAnimals) form_.program().announce(form_, spoken::kEmptied);
}

// The result view is shown first, whatever the container holds, and the empty-container
// message only warns: the command goes on, finds no mutant and leaves the view as it was.
void LabScreen::mutate()
{
    result_.setVisible(true);
    if (containerEmpty()) form_.program().messageBox(texts::kEmptyContainer);
    const Mutation* mutation = mutationOf(inContainer());
    if (!mutation) return;
    result_.setPicture(*form_.designedPicture(mutation->picture));
    mutantName_.setCaption(mutation->name);
    mutantDescription_.setCaption(mutation->description);
    form_.program().announce(form_, spoken::mutant(mutation->name, mutation->description));
}

// "Главное меню": the menu is the screen the program starts with.
void LabScreen::backToMenu() { form_.switchTo(form_.program().firstForm()); }

void LabScreen::exit() { form_.program().endAndUnwind(); }
}  // namespace

forms::FormDefinition labScreen() { return forms::screenDefinition<LabScreen>(labDesign()); }

}  // namespace lab

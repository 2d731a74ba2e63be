#pragma once
// The program's screens: every form it can show, created on its first showing and kept from
// then on, and the one it started with.

#include "forms_runtime/form.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Program;

// A form the program can create: its design and the function that wires its handlers.
struct FormDefinition {
    const FormDesign* design;
    void (*wire)(Form&);
};

// The definition of a form whose handlers are the members of a screen object S, built with
// S(form) once the form is, and kept as long as the form.
template <class S>
FormDefinition screenDefinition(const FormDesign& design)
{
    return {&design, [](Form& form) { form.keepScreen(std::make_unique<S>(form)); }};
}

class ScreenRegistry {
public:
    // Raises DesignError for a definition with no design or a name already taken.
    void add(FormDefinition definition);

    // The design of a form, created or not; nullptr for a name the program lacks.
    const FormDesign* design(std::string_view name) const;
    // Created forms only; nullptr for one not created yet.
    Form* find(std::string_view name) const;
    // Every form, created or not, in the order added.
    std::vector<std::string_view> names() const;

    // Builds the form and wires its handlers; its Load is the caller's to run. Raises
    // RuntimeError for a name the program lacks.
    Form& create(std::string_view name, Program& program);
    // Raises RuntimeError for a name the program lacks, as a handler showing it would.
    void requireKnown(std::string_view name) const;

    // The created forms, in the order added.
    template <class F>
    void forEachCreated(F&& visit) const
    {
        for (const Slot& s : slots_)
            if (s.form) visit(*s.form);
    }

    // The screen the program started with, which the others go back to.
    const std::string& first() const { return first_; }
    void setFirst(std::string_view name) { first_ = name; }

private:
    struct Slot {
        FormDefinition definition;
        std::unique_ptr<Form> form;
    };
    const Slot* slotNamed(std::string_view name) const;

    std::vector<Slot> slots_;
    std::string first_;
};

}  // namespace forms

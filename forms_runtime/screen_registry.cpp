/*
 * Keeps one slot per form definition and looks slots up by name in a linear scan. A slot starts
 * with a null form, which create() fills, so design() and names() work before the form exists
 * while find() gives nullptr.
 */
#include "forms_runtime/screen_registry.h"

#include "forms_runtime/errors.h"

namespace forms {

void ScreenRegistry::add(FormDefinition definition)
{
    // This test comes first because the next line, and every later lookup, dereferences the design
    // without checking it.
    if (!definition.design) throw DesignError("a form without a design");
    if (slotNamed(definition.design->name)) throw DesignError("two forms named " + std::string(definition.design->name));
    slots_.push_back({definition, nullptr});
}

const ScreenRegistry::Slot* ScreenRegistry::slotNamed(std::string_view name) const
{
    for (const Slot& s : slots_)
        if (s.definition.design->name == name) return &s;
    return nullptr;
}

const FormDesign* ScreenRegistry::design(std::string_view name) const
{
    const Slot* s = slotNamed(name);
    return s ? s->definition.design : nullptr;
}

Form* ScreenRegistry::find(std::string_view name) const
{
    const Slot* s = slotNamed(name);
    return s ? s->form.get() : nullptr;
}

std::vector<std::string_view> ScreenRegistry::names() const
{
    std::vector<std::string_view> names;
    for (const Slot& s : slots_) names.push_back(s.definition.design->name);
    return names;
}

void ScreenRegistry::requireKnown(std::string_view name) const
{
    if (!slotNamed(name)) throw RuntimeError("no form named " + std::string(name));
}

Form& ScreenRegistry::create(std::string_view name, Program& program)
{
    requireKnown(name);
    // The slots are this registry's own: only the lookup is shared with the const members.
    auto& s = const_cast<Slot&>(*slotNamed(name));
    // The form sits in its slot before wire runs, so find() already returns it during wiring. A
    // second call for the same name destroys the earlier form.
    s.form = std::make_unique<Form>(program, *s.definition.design);
    if (s.definition.wire) s.definition.wire(*s.form);
    return *s.form;
}

}  // namespace forms

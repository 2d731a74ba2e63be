/*
 * Finds a key by its exact, case-sensitive name in kKeys, and joins the table's names into one
 * text.
 */
#include "forms_runtime/keys.h"

namespace forms {

std::optional<Key> keyNamed(std::string_view name)
{
    for (const KeyRow& row : kKeys)
        if (row.name == name) return row.key;
    return std::nullopt;
}

std::string keyNames()
{
    std::string names;
    for (const KeyRow& row : kKeys) {
        if (!names.empty()) names += ", ";
        names += row.name;
    }
    return names;
}

}  // namespace forms

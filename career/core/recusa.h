#pragma once
// The one shape of a refusal: the sentence the page shows, and nothing changed.
// A value or its refusal is std::variant<X, Recusa>; an action that can be refused
// answers std::optional<Recusa>.
#include <string>

struct Recusa {
    std::string texto;
    bool operator==(const Recusa&) const = default;
};

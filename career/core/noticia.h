#pragma once
// A line of the day's news that a rule may produce: a success to tell, never a refusal
// (a refusal is a Recusa), so the two cannot be mistaken for each other.
#include <string>

struct Noticia {
    std::string texto;
    bool operator==(const Noticia&) const = default;
};

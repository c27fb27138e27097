#pragma once
// A state championship.

struct Estadual {
    bool operator==(const Estadual&) const = default;
};


#pragma once
// A tournament with groups and knockout phases.

struct Torneio {
    bool operator==(const Torneio&) const = default;
};


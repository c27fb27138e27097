#pragma once
// A national knockout cup.

struct Copa {
    bool operator==(const Copa&) const = default;
};


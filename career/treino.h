#pragma once
// The training plan.

struct Plano {
    bool operator==(const Plano&) const = default;
};


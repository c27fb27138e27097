#pragma once
// The World Cup.

struct Mundial {
    bool operator==(const Mundial&) const = default;
};


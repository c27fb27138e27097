#pragma once
// A league division or group.

struct Liga {
    bool operator==(const Liga&) const = default;
};


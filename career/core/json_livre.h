#pragma once
// A free-form JSON value (any shape, object keys kept sorted), read and written by
// the game's codec so that it follows the same limits, messages and number forms.
#include <map>
#include <nlohmann/json.hpp>

#include "career/core/json.h"

namespace json {

// Livre, its reader and its writer are declared in career/json.h; this header adds
// the full value type to work with.

}  // namespace json

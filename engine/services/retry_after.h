// The Retry-After header of an HTTP answer, read from one header line as it arrives
// ("Retry-After: 120"), in whichever case the server wrote its name.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The seconds the line asks to wait; nothing for another header, or for a date instead of
// seconds (the caller then picks its own wait).
std::optional<long> RetryAfterSeconds(std::string_view headerLine);

}  // namespace engine

// The Retry-After header of an HTTP answer, read from one header line as it arrives
// ("Retry-After: 120"), in whichever case the server wrote its name.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The seconds the line asks to wait, digits only as HTTP writes them; a number past the
// range of a long reads as the longest. Nothing for another header, a negative number, or
// a date instead of seconds (the caller then picks its own wait). The caller bounds it.
std::optional<long> RetryAfterSeconds(std::string_view headerLine);

}  // namespace engine

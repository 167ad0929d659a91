// An address a service is reached at, checked before it is used: http:// or https://, a
// host, an optional port, and nothing a request could not carry as written (spaces,
// control characters, bytes past ASCII), so a bad one is refused where it is written
// rather than failing only when it is fetched.
#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace engine {

// The address itself when it is sound; else what is wrong with it ("has a space at
// character 12", "has no host", "port 99999 is not from 1 to 65535").
Result<std::string_view> CheckWebAddress(std::string_view url);

}  // namespace engine

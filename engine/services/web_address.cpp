/*
 * Checks an address in stages by narrowing views over the caller's text, and stops at the first
 * fault with its reason. The character scan covers the whole address, path and query included; the
 * later stages look only at the scheme, host and port. Nothing is copied, so a successful result
 * is valid only as long as the text passed in.
 */
#include "engine/services/web_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/parse_decimal.h"

namespace engine {
namespace {

bool HostCharacter(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; }

}  // namespace

Result<std::string_view> CheckWebAddress(std::string_view url) {
  for (size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c == ' ') return Failure{fmt::format("has a space at character {}", i + 1)};
    if (c < 0x20 || c == 0x7F) return Failure{fmt::format("has a control character at character {}", i + 1)};
    if (c > 0x7F)
      return Failure{fmt::format("has a byte past ASCII at character {} (write it %-encoded)", i + 1)};
  }
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"})
    if (url.starts_with(scheme)) rest = url.substr(scheme.size());
  if (rest.data() == nullptr) return Failure{"is not an http:// or https:// address"};
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos)
    return Failure{"holds a user name, which no service needs"};
  std::string_view host = authority;
  std::string_view port;
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return Failure{"has an IPv6 host without its closing ']'"};
    // The port keeps its colon: "[::1]:80" gives ":80", while "[::1]80" gives "80" and is refused
    // below.
    port = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](unsigned char c) {
          return std::isxdigit(c) || c == ':' || c == '.';
        }))
      return Failure{"has an IPv6 host that is not one"};
  } else {
    const size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
      port = host.substr(colon);
      host = host.substr(0, colon);
    }
    if (host.empty()) return Failure{"has no host"};
    if (!std::all_of(host.begin(), host.end(), HostCharacter))
      return Failure{"has a host with characters other than letters, digits, '-' and '.'"};
  }
  if (!port.empty()) {
    if (!port.starts_with(':')) return Failure{"has something after its host that is not a port"};
    const std::optional<int> number = ParseDecimal<int>(port.substr(1));
    if (!number || *number < 1 || *number > 65535)
      return Failure{"has a port that is not a number from 1 to 65535"};
  }
  return url;
}

}  // namespace engine

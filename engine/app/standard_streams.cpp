/*
 * Fills whichever of descriptors 0 to 2 are closed and remembers whether 1 was among them, for
 * later callers to ask.
 */
#include "engine/app/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

bool outputWasClosed = false;

}  // namespace

void GuardStandardStreams() {
  // Ascending order matters: with 0 and 1 both closed, open() returns 0 first, then 1.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1) continue;
    if (stream == STDOUT_FILENO) outputWasClosed = true;
    // open() takes the lowest free number: the closed stream's own.
    const int placeholder = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (placeholder >= 0 && placeholder != stream) ::close(placeholder);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

bool StandardOutputWasClosed() { return outputWasClosed; }

}  // namespace engine

// The program's standard streams made safe before anything opens a file. A stream that
// whoever started the program closed is given /dev/null, so that no file opened later (the
// data folder's lock) takes its number and receives what is written to the stream; and a
// reader that goes away (a closed pipe) makes writes fail, which the program reports,
// rather than kill it in the middle of whatever it was doing.
#pragma once

namespace engine {

// Call first thing in the program, before any file is opened or thread started.
void GuardStandardStreams();

// Whether standard output was closed when the program started (and so leads nowhere).
bool StandardOutputWasClosed();

}  // namespace engine

// Writes the trace and the log of a run to a file (or standard output) as JSON lines,
// one record a line, flushed at once so a killed run keeps everything up to its end. A write
// that fails (a full disk) is remembered, for the run to end on, rather than lost unseen.
#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace engine {

class TraceFile {
 public:
  // `path` "-" means standard output. Installs this file as the Trace sink and adds a Log
  // sink. Throws OutputFileError naming the path and the reason when it cannot open.
  explicit TraceFile(const std::string& path);
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // The clock that stamps records with game time and frame; none stamps 0.
  void SetClock(const Time* clock) { clock_ = clock; }

  // Writes {"t", "frame", "type", ...fields}. Those three names are the record's own: a
  // field with the same name is left out rather than mislabel the record.
  void Write(std::string_view type, const nlohmann::json& fields);

  // Copies in records written by another trace file (a part of the run played elsewhere, in
  // a child process), whole lines as they are.
  void Append(std::string_view lines);

  // Writes the closing "end" record with the store's keys and values under "store",
  // removes the sinks and closes the file. Later calls do nothing.
  void Close(const nlohmann::json& storeSnapshot);

  // Stops taking the run's records and log lines, leaving the file as it is: a child process
  // that inherited this file and writes its records elsewhere calls it, so that its log
  // lines do not land in the parent's file out of order.
  void Leave();

  // Throws OutputFileError naming the file and the system's reason once a write, or the
  // close, has failed.
  void ThrowIfFailed() const;

 private:
  void Detach();
  void NoteFailure();

  std::string path_;
  std::string failure_;  // the reason the first failed write failed
  std::FILE* file_ = nullptr;
  bool ownsFile_ = false;
  const Time* clock_ = nullptr;
  int logSink_ = 0;
};

}  // namespace engine

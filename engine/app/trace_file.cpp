#include "engine/app/trace_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "engine/app/standard_streams.h"
#include "engine/core/log.h"
#include "engine/core/output_file_error.h"
#include "engine/core/trace.h"

namespace engine {

TraceFile::TraceFile(const std::string& path) : path_(path == "-" ? "standard output" : path) {
  if (path == "-") {
    if (StandardOutputWasClosed())
      throw OutputFileError("-", "cannot write the trace to standard output: it is closed");
    file_ = stdout;
  } else {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
      throw OutputFileError(path, fmt::format("cannot open the trace file: {}", std::strerror(errno)));
    }
    ownsFile_ = true;
  }
  Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) { Write(type, fields); });
  // Through the trace, so that a silenced thread's log lines stay out of it too.
  logSink_ = Log::AddSink([](LogLevel level, std::string_view text) {
    Trace::Emit("log", {{"text", text}, {"level", LogLevelName(level)}});
  });
}

TraceFile::~TraceFile() { Detach(); }

void TraceFile::Write(std::string_view type, const nlohmann::json& fields) {
  if (file_ == nullptr) return;
  // Ordered so every line starts with the same three keys, which keeps traces readable
  // and diffable.
  nlohmann::ordered_json record;
  record["t"] = clock_ != nullptr ? clock_->time : 0.0;
  record["frame"] = clock_ != nullptr ? clock_->frameCount : 0;
  record["type"] = type;
  if (fields.is_object()) {
    for (const auto& [key, value] : fields.items()) {
      if (!record.contains(key)) record[key] = value;
    }
  } else if (!fields.is_null()) {
    record["value"] = fields;
  }
  // Log text may carry bytes that are not UTF-8 (a file name, say); replacing them beats
  // throwing out of a log call.
  std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  line += '\n';
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
    NoteFailure();
}

void TraceFile::NoteFailure() {
  if (failure_.empty()) failure_ = std::strerror(errno);
  // Written again with the next line, the failed part would only fail again.
  std::clearerr(file_);
}

void TraceFile::ThrowIfFailed() const {
  if (!failure_.empty()) throw OutputFileError(path_, "cannot write the trace: " + failure_);
}

void TraceFile::Append(std::string_view lines) {
  if (file_ == nullptr || lines.empty()) return;
  std::fwrite(lines.data(), 1, lines.size(), file_);
  if (lines.back() != '\n') std::fputc('\n', file_);
  std::fflush(file_);
}

void TraceFile::Close(const nlohmann::json& storeSnapshot) {
  if (file_ == nullptr) return;
  Write("end", {{"store", storeSnapshot.is_null() ? nlohmann::json::object() : storeSnapshot}});
  Detach();
}

void TraceFile::Leave() {
  if (file_ == nullptr) return;
  Trace::SetSink({});
  Log::RemoveSink(logSink_);
  file_ = nullptr;
}

void TraceFile::Detach() {
  std::FILE* file = file_;
  if (file == nullptr) return;
  Leave();
  if (ownsFile_ ? std::fclose(file) != 0 : std::fflush(file) != 0) {
    if (failure_.empty()) failure_ = std::strerror(errno);
  }
}

}  // namespace engine

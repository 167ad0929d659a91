// One subcommand of the program (`inkwall events`, `inkwall check-levels`): its name and help
// line, the options of its own and what runs it. The program builds its command line, and so
// its --help and man page, from a table of these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_options.h"
#include "game/boot/play_options.h"

namespace CLI {
class App;
}  // namespace CLI

namespace inkwall {

// Every option of the program's own, which may follow a subcommand's name too.
struct ProgramOptions {
  engine::EngineOptions engine;
  PlayOptions play;
};

class Subcommand {
 public:
  Subcommand(std::string name, std::string description)
      : name_(std::move(name)), description_(std::move(description)) {}
  virtual ~Subcommand() = default;

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }
  // Declares the subcommand's own options on `command`, bound to members of the subcommand.
  virtual void AddOptions(CLI::App& command) = 0;
  // Runs it once the whole command line is read; returns the exit status. Every option is
  // checked (against the content, where it names a level) before anything is opened or
  // written; wrong outside input is thrown as an engine::OutsideError.
  virtual int Run(const ProgramOptions& options) = 0;

 private:
  std::string name_;
  std::string description_;
};

using SubcommandTable = std::vector<std::unique_ptr<Subcommand>>;

}  // namespace inkwall

/*
 * Turns the command's options into a filter, takes the lock on the data folder and prints the
 * matching events to stdout. An option that was not given leaves its part of the filter untouched.
 */
#include "game/boot/events_subcommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "engine/store/data_folder.h"
#include "engine/store/data_folder_lock.h"
#include "game/services/event_listing.h"

namespace inkwall {
namespace {

class Events final : public Subcommand {
 public:
  Events() : Subcommand("events", "Print the analytics events kept in the data folder, as JSON lines") {}

  void AddOptions(CLI::App& command) override {
    command.add_option("--name", name_, "Only events of this name");
    command.add_option("--since", since_, "Only events from this UTC time on (YYYY-MM-DD[THH:MM:SSZ])");
    command.add_option("--until", until_, "Only events before this UTC time");
  }

  int Run(const ProgramOptions& options) override {
    engine::EventFilter filter;
    filter.name = name_;
    // Both times are parsed before the folder is resolved or locked, so that work comes only after
    // the options have been read.
    if (since_) filter.sinceMs = ParseEventTime(*since_);
    if (until_) filter.untilMs = ParseEventTime(*until_);
    const std::string& dataDir = options.engine.dataDir;
    // An empty dataDir means none was given, and is passed on as no value rather than as an empty
    // path.
    const auto folder = engine::DataFolder::Resolve(
        dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
    // Like a second copy of the game, it is refused while the game has the folder.
    const engine::DataFolderLock lock(folder);
    // The lock is a local of this function, so it is held until the printing is over.
    PrintEvents(folder, filter, stdout);
    return 0;
  }

 private:
  std::optional<std::string> name_, since_, until_;
};

}  // namespace

std::unique_ptr<Subcommand> EventsSubcommand() { return std::make_unique<Events>(); }

}  // namespace inkwall

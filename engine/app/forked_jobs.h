// Numbered jobs run in child processes forked from this one, each job's text handed back
// in order: how a program plays many runs at once when a run keeps process-wide state.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A job that threw in its child (the message is the child's), or a child that ended before
// it handed back every job it took (its exit status or signal is named).
class ForkedJobError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cores this process may run on (as taskset or a container allows).
int UsableCores();

// Runs job(0) .. job(count - 1) in up to `workers` children (at least one), each taking the
// next job not yet taken until none is left, and returns their texts by job number. The
// children are copies of this process made when this is called: they see what it has loaded
// and change nothing of it. Throws ForkedJobError once every child has ended, naming the
// first job (by number) that failed.
std::vector<std::string> RunForked(size_t count, int workers, const std::function<std::string(size_t)>& job);

}  // namespace engine

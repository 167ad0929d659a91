/*
 * Hands out the installed tasks, which their owner keeps alive, or the shared inline ones.
 */
#include "engine/services/async_tasks.h"

namespace engine {
namespace {

AsyncTasks* installed = nullptr;

}  // namespace

AsyncTasks& AsyncTasks::Current() {
  static InlineTasks inlineTasks;
  return installed ? *installed : inlineTasks;
}

void AsyncTasks::Use(AsyncTasks* tasks) { installed = tasks; }

}  // namespace engine

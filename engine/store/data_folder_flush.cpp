#include "engine/store/data_folder.h"

namespace engine {

// SQLite and the services sync their own writes.
void DataFolder::Flush() {}

}  // namespace engine

// Type names as log lines show them: without namespaces, template arguments kept whole.
#include "game/core/type_name.h"

#include <gtest/gtest.h>

#include <string>

namespace outer::inner {
struct Thing {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace inkwall {
namespace {

struct Local {};

TEST(TypeName, DropsNamespacesButNotTemplateArguments) {
  EXPECT_EQ(TypeName<int>(), "int");
  EXPECT_EQ(TypeName<Local>(), "Local");
  EXPECT_EQ(TypeName<outer::inner::Thing>(), "Thing");
  EXPECT_EQ(TypeName<outer::inner::Box<outer::inner::Thing>>(), "Box<outer::inner::Thing>");
}

}  // namespace
}  // namespace inkwall

// The gate table: a met gate reads "met" whatever its standing, a missed one "FAILS" only
// where the list is held to it (and counts as a failure), else "not met" with its figure.
#include "game/authoring/list_gates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace inkwall {
namespace {

using ::testing::HasSubstr;

constexpr Gate kAllGates[] = {Gate::hintAsMet,  Gate::bestAnswer, Gate::lessons,
                              Gate::noNearCopy, Gate::ownAnswer,  Gate::familyShares,
                              Gate::mechanics,  Gate::combined,   Gate::curve};

std::string Printed(const GateTable& table, int& failing) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  failing = table.Print(out);
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  return printed;
}

// The row of the table that names `gate`.
std::string RowOf(const std::string& printed, Gate gate) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(GateName(gate), 0) == 0) return line;
  return "";
}

TEST(ListGates, OnlyEnforcedGatesThatAreMissedFail) {
  GateTable missed, met;
  int enforced = 0;
  for (Gate gate : kAllGates) {
    missed.Record(gate, "figure 7 of 9", false);
    met.Record(gate, "figure 9 of 9", true);
    enforced += Enforced(gate) ? 1 : 0;
  }
  int failing = -1;
  const std::string missedText = Printed(missed, failing);
  EXPECT_EQ(failing, enforced);
  for (Gate gate : kAllGates) {
    const std::string row = RowOf(missedText, gate);
    EXPECT_THAT(row, HasSubstr("figure 7 of 9")) << GateName(gate);
    EXPECT_TRUE(row.ends_with(Enforced(gate) ? " FAILS" : " not met")) << row;
  }
  const std::string metText = Printed(met, failing);
  EXPECT_EQ(failing, 0);
  for (Gate gate : kAllGates) {
    const std::string row = RowOf(metText, gate);
    EXPECT_TRUE(row.ends_with(" met") && !row.ends_with("not met")) << row;
  }
}

}  // namespace
}  // namespace inkwall

#include "game/authoring/list_gates.h"

#include <algorithm>
#include <iterator>

namespace inkwall {
namespace {

// The gates the shipped list meets today: a list that misses one of them fails. The others
// are the list's next work, measured and reported until it meets them too.
constexpr Gate kEnforced[] = {Gate::hintAsMet,    Gate::lessons,  Gate::mechanics,
                              Gate::familyShares, Gate::combined, Gate::curve};

}  // namespace

const char* GateName(Gate gate) {
  switch (gate) {
    case Gate::hintAsMet:
      return "hint wins as it is met";
    case Gate::bestAnswer:
      return "hint is the best answer";
    case Gate::lessons:
      return "lessons teach one family";
    case Gate::noNearCopy:
      return "no near-copy";
    case Gate::ownAnswer:
      return "an answer of 3 at most";
    case Gate::familyShares:
      return "generic strokes' shares";
    case Gate::mechanics:
      return "each mechanic in 10+";
    case Gate::combined:
      return "mechanics combined";
    case Gate::curve:
      return "difficulty curve";
  }
  return "";
}

bool Enforced(Gate gate) {
  return std::find(std::begin(kEnforced), std::end(kEnforced), gate) != std::end(kEnforced);
}

void GateTable::Record(Gate gate, std::string figure, bool met) {
  rows_.push_back({gate, std::move(figure), met});
}

int GateTable::Print(std::FILE* out) const {
  std::fprintf(out, "\n%-26s %-48s %s\n", "gate", "figure", "verdict");
  int failing = 0;
  for (const Row& row : rows_) {
    const bool fails = !row.met && Enforced(row.gate);
    failing += fails ? 1 : 0;
    std::fprintf(out, "%-26s %-48s %s\n", GateName(row.gate), row.figure.c_str(),
                 row.met ? "met"
                 : fails ? "FAILS"
                         : "not met");
  }
  return failing;
}

}  // namespace inkwall

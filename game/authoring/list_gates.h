// The bars the shipped list is held to, by name, and which of them a failing list fails on:
// a bar not yet enforced is still measured, and its figure printed with "met" or "not met".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace inkwall {

enum class Gate {
  hintAsMet,     // every hint wins under every condition a player meets it in
  bestAnswer,    // no generic stroke earns more stars than the hint
  lessons,       // the first levels teach one family each
  noNearCopy,    // no level is a near-copy of another
  ownAnswer,     // no answer shape answers more than three levels
  familyShares,  // the generic strokes' shares of the list
  mechanics,     // every mechanic in its share of the levels
  combined,      // two or three mechanics together late in the list
  curve,         // the difficulty rises and breathes
};

// What the check's gate table calls each gate.
const char* GateName(Gate gate);

// Whether a shipped list fails on a gate; a level file is held to every gate.
bool Enforced(Gate gate);

// How a list stands against its gates: each gate's figure, and whether it is met.
class GateTable {
 public:
  void Record(Gate gate, std::string figure, bool met);
  // Prints "gate ... figure ... met / not met / FAILS"; returns how many enforced gates fail.
  int Print(std::FILE* out) const;

 private:
  struct Row {
    Gate gate;
    std::string figure;
    bool met;
  };
  std::vector<Row> rows_;
};

}  // namespace inkwall

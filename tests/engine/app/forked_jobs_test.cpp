/*
 * Runs small jobs through RunForked and checks what crosses the process boundary: texts come back
 * by job index, memory changes do not, and a failure in a child reaches the parent as a
 * ForkedJobError naming the job.
 */
#include "engine/app/forked_jobs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(ForkedJobs, HandsBackEveryJobsTextInOrderFromOtherProcesses) {
  const std::string parent = std::to_string(getpid());
  const auto texts =
      RunForked(40, 4, [](size_t i) { return std::to_string(i) + " " + std::to_string(getpid()); });
  ASSERT_EQ(texts.size(), 40u);
  std::set<std::string> pids;
  // Each text is "index pid", such as "7 4121": the part before the space proves the order, the
  // part after it tells which process ran the job.
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto space = texts[i].find(' ');
    EXPECT_EQ(texts[i].substr(0, space), std::to_string(i));
    pids.insert(texts[i].substr(space + 1));
  }
  EXPECT_FALSE(pids.count(parent)) << "no job runs in the parent";
  EXPECT_LE(pids.size(), 4u);
  EXPECT_TRUE(RunForked(0, 4, [](size_t) { return std::string("never"); }).empty());
}

TEST(ForkedJobs, ChangesNothingInTheParentAndCarriesTextsLongerThanAPipeHolds) {
  // Captured by reference, yet each child increments its own copy of the memory, so the parent
  // still reads 0.
  int touched = 0;
  const auto texts = RunForked(3, 2, [&](size_t) {
    ++touched;
    return std::string(300000, 'x');
  });
  EXPECT_EQ(touched, 0);
  for (const auto& text : texts) EXPECT_EQ(text.size(), 300000u);
}

TEST(ForkedJobs, NamesAJobThatThrewAndAChildThatDied) {
  try {
    RunForked(6, 3, [](size_t i) -> std::string {
      if (i == 4) throw std::runtime_error("no such level");
      return "fine";
    });
    FAIL() << "a failed job is an error";
  } catch (const ForkedJobError& e) {
    EXPECT_STREQ(e.what(), "job 4: no such level");
  }
  try {
    // SIGKILL cannot be caught, so the child has no chance to report; the parent has to notice the
    // death itself and name the unfinished job.
    RunForked(3, 1, [](size_t i) -> std::string {
      if (i == 1) raise(SIGKILL);
      return "fine";
    });
    FAIL() << "a child that died is an error";
  } catch (const ForkedJobError& e) {
    EXPECT_NE(std::string(e.what()).find("job 1 was not finished: a child process was killed by signal 9"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace engine

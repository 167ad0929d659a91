#include "engine/content/template_links.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/content/template.h"
#include "engine/core/printable.h"

namespace engine {

// Depth first, on a path kept by hand: a chain of thousands of templates must not use up
// the stack.
void TemplateLinks::RefuseLoops(const std::vector<const Template*>& loadOrder) const {
  enum class Mark { OnPath, Done };
  std::map<const Template*, Mark> marks;
  for (const Template* start : loadOrder) {
    if (marks.contains(start) || !links_.contains(start)) continue;
    std::vector<Step> path{{start}};
    marks[start] = Mark::OnPath;
    while (!path.empty()) {
      Step& top = path.back();
      const auto links = links_.find(top.at);
      if (links == links_.end() || top.next >= links->second.size()) {
        marks[top.at] = Mark::Done;
        path.pop_back();
        continue;
      }
      const Link& link = links->second[top.next++];
      const auto mark = marks.find(link.to);
      if (mark == marks.end()) {
        marks[link.to] = Mark::OnPath;
        path.push_back({link.to, 0, &link});
      } else if (mark->second == Mark::OnPath) {
        RefuseLoop(path, link);
      }
    }
  }
}

void TemplateLinks::RefuseLoop(const std::vector<Step>& path, const Link& closing) const {
  const auto first =
      std::find_if(path.begin(), path.end(), [&](const Step& step) { return step.at == closing.to; });
  std::vector<const Link*> loop;
  std::string names;
  for (auto step = first; step != path.end(); ++step) {
    if (step != first) loop.push_back(step->via);
    names += Printable(step->at->name()) + " -> ";
  }
  loop.push_back(&closing);
  names += Printable(closing.to->name());
  // The last template field on the loop is where it is refused: instances alone never loop.
  const auto field = std::find_if(loop.rbegin(), loop.rend(), [](const Link* link) { return link->field; });
  const Link& at = **field;
  at.field->Fail(
      fmt::format("\"{}\" leads back to the template this is written in: {}; making it would never end",
                  Printable(at.to->name()), names));
}

}  // namespace engine

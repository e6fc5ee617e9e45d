#include "service/base/VWorkspaceEnd.h"

#include <algorithm>
#include <vector>

namespace {

// Never destroyed: singletons that observe remove themselves when the library unloads, which may be
// after the library's other statics have ended.
std::vector<V_WorkspaceEndObserver>& Observers() {
  static auto* observers = new std::vector<V_WorkspaceEndObserver>();
  return *observers;
}

}  // namespace

void VAddWorkspaceEndObserver(V_WorkspaceEndObserver observer) {
  auto& all = Observers();
  if (observer != nullptr && std::find(all.begin(), all.end(), observer) == all.end()) all.push_back(observer);
}

void VRemoveWorkspaceEndObserver(V_WorkspaceEndObserver observer) { std::erase(Observers(), observer); }

void VNotifyWorkspaceEnds(IWorkSpace* workspace) {
  const std::vector<V_WorkspaceEndObserver> copy = Observers();  // an observer may remove itself
  for (V_WorkspaceEndObserver observer : copy) observer(workspace);
}

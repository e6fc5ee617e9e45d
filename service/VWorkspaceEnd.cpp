/*
 * Keeps one list of callbacks for the whole process and calls them in the order they were added.
 */
#include "service/VWorkspaceEnd.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<V_WorkspaceEndObserver>& Observers() {
  static std::vector<V_WorkspaceEndObserver> observers;
  return observers;
}

}  // namespace

// Null and repeated observers are ignored, so one removal undoes any number of adds.
void VAddWorkspaceEndObserver(V_WorkspaceEndObserver observer) {
  auto& all = Observers();
  if (observer != nullptr && std::find(all.begin(), all.end(), observer) == all.end()) all.push_back(observer);
}

void VRemoveWorkspaceEndObserver(V_WorkspaceEndObserver observer) { std::erase(Observers(), observer); }

void VNotifyWorkspaceEnds(IWorkSpace* workspace) {
  const std::vector<V_WorkspaceEndObserver> copy = Observers();  // an observer may remove itself
  for (V_WorkspaceEndObserver observer : copy) observer(workspace);
}

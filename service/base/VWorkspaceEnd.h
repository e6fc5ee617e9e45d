// Observers of the end of the provider's workspace. The workspace ends in service 15's steps, which
// service 15 runs, service 14 runs on an open database and the provider runs at its end; whoever
// keeps a workspace's address (the reload agent) forgets it there. Observers are called on the
// host's thread, before the workspace is deleted.
#pragma once

class IWorkSpace;

using V_WorkspaceEndObserver = void (*)(IWorkSpace* workspace);

void VAddWorkspaceEndObserver(V_WorkspaceEndObserver observer);
void VRemoveWorkspaceEndObserver(V_WorkspaceEndObserver observer);
void VNotifyWorkspaceEnds(IWorkSpace* workspace);

// The plug-ins of the service agents: the controllers and the evaluation that the agents reach only
// through their registration points (supply/VGlasServiceSeams.h), which never name them.
//
// VOrvanRegisterPlugIns registers every plug-in of this build; each provider calls it when it is
// made, so a provider always dispatches to them (registering again replaces a registration with the
// same one). A plug-in joins the build by one line in the list of VOrvanPlugIns.cpp.
#pragma once

void VOrvanRegisterPlugIns();

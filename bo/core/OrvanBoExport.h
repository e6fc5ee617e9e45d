// ORVAN_API marks what libOrvan32U.so exports; everything else stays hidden (-fvisibility=hidden).
// The business objects use it; service/OrvanExport.h hands it on to the service layer and to hosts.
#pragma once

#define ORVAN_API __attribute__((visibility("default")))

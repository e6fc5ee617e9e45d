// ORVAN_API marks what libOrvan32U.so exports; everything else stays hidden (-fvisibility=hidden).
#pragma once

#include "bo/core/OrvanBoExport.h"

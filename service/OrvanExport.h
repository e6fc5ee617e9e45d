// ORVAN_API marks what libOrvan32U.so exports; everything else stays hidden (-fvisibility=hidden).
#pragma once

#define ORVAN_API __attribute__((visibility("default")))

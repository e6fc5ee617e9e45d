// The runtime library in one include.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VDateTime.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

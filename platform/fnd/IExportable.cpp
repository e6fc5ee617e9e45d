/*
 * Each public call forwards to its protected virtual counterpart, which ignores its arguments and
 * answers false, so a derived class can override either level of the pair.
 */
#include "fnd/IExportable.h"

IExportable::~IExportable() = default;

bool IExportable::ToExchangeItem(V_ExchangeItem* item, V_ExchangeContainerInfo* info) const {
  return DefaultToExchangeItem(item, info);
}

bool IExportable::FromExchangeItem(const V_ExchangeItem* item, V_ExchangeContainerInfo* info) {
  return DefaultFromExchangeItem(item, info);
}

bool IExportable::DefaultToExchangeItem(V_ExchangeItem*, V_ExchangeContainerInfo*) const { return false; }

bool IExportable::DefaultFromExchangeItem(const V_ExchangeItem*, V_ExchangeContainerInfo*) { return false; }

// IExportable: an object that writes itself into an exchange item and reads itself from one.
// The base answers false for both: a class exchanges only what it implements.
#pragma once

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VExchange.h"

class FND_API IExportable : public IObject {
 public:
  ~IExportable() override;

  virtual bool ToExchangeItem(V_ExchangeItem* item, V_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(const V_ExchangeItem* item, V_ExchangeContainerInfo* info);

 protected:
  virtual bool DefaultToExchangeItem(V_ExchangeItem* item, V_ExchangeContainerInfo* info) const;
  virtual bool DefaultFromExchangeItem(const V_ExchangeItem* item, V_ExchangeContainerInfo* info);
};

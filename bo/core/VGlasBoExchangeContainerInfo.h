// V_GlasBoExchangeContainerInfo: the exchange context of the business-object layer. The list services
// and the paged queries make one on the stack and hand it to the ToExchangeItem of every object they
// write; a business object that finds one with the short-export flag set leaves its archive ("archiv")
// out. A plain V_ExchangeContainerInfo, or none, never asks for a short export; the base's own flag
// is not looked at (the base is made with false).
#pragma once

#include "fnd/VExchange.h"
#include "fnd/VMemory.h"

class V_GlasBoExchangeContainerInfo : public V_ExchangeContainerInfo {
 public:
  explicit V_GlasBoExchangeContainerInfo(bool shortExport = false)
      : V_ExchangeContainerInfo(false), m_bShortExport(shortExport) {}
  ~V_GlasBoExchangeContainerInfo() override;

  V_LStringW ClassName() const override { return L"V_GlasBoExchangeContainerInfo"; }

  bool IsShortened() const { return m_bShortExport; }
  void SetShortened(bool shortExport) { m_bShortExport = shortExport; }

  FND_DECLARE_CLASS_MEMORY

 private:
  bool m_bShortExport;
};

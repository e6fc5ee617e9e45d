// The controllers' fixture of a supplier's master data (tests/fixtures/master_data.json) stored
// through the generic services into the test's database. Its kids are fixed: supplier 9001
// "FIXGLAS", glasses 9201 to 9208, gas fillings 9301 and 9302, spacer 9401, seal 9501, stepped-glass
// compound 9601, edge colouring 9701, edge work 9801, products 9971 to 9975.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CheckUpTestSupport.h"
#include "panecore/VGlasProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace controller_test {

// The supply tests' provider with the fixture stored (both backends).
class MasterDataServices : public supply_test::SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (auto& [service, request] : ScriptCalls("master_data.json")) {
      bo_test::Answer answer = Call(service, request.get());
      ASSERT_TRUE(answer.Ok()) << "service " << service << ": " << answer.error.ToText().ToUtf8();
    }
  }
  // A copy of the stored product, changed (when a change is given); null when it is not stored.
  static std::unique_ptr<V_GlasProdukt> ProduktCopy(V_GlasDataSupplier& supplier, const V_ID& kid,
                                                    const std::function<void(V_GlasProdukt&)>& change) {
    const V_GlasProdukt* stored = supplier.GetGlasProdukt(kid, false);
    EXPECT_NE(stored, nullptr) << kid.GetValue();
    std::unique_ptr<V_GlasProdukt> copy(stored != nullptr ? stored->CreateCopy() : nullptr);
    if (copy && change) change(*copy);
    return copy;
  }
};

}  // namespace controller_test

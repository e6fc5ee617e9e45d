// V_GlasBoClassRegistry: the one table of the business-object classes that have a class number
// ("classnr"), and of the table definitions the table-definition services register.
//
// A class joins the generic services 19 to 26 by one row in VGlasBoClassRegistry.cpp:
//
//   Row<V_GlasBO_Glas>(13, L"Glas", kKidOrKurzBez, kGetBOList, 50, kAllGeneric | kGlasKurzBez | ...)
//
// naming the class type, its class number, its factory key, the key group of service 21, its list
// family of service 19, the fetch size of its list reads and the services that accept the number.
// Everything else of the row (table name, class name, definition, the four creators, the get, find
// and list bodies) is made from the class type. The acceptance tables of the services come out of
// the rows: a number without a row, or whose row lacks the service, is refused ("b_ret" false, the
// error untouched).
//
// Definitions of tables without a class number (the time stamps, later the users and the views)
// stand in a second, smaller table of the same file; FindDefinition answers either.
//
// Rows are static data and live as long as the library.
#pragma once

#include <cstdint>
#include <span>

#include "dbl/IStorable.h"
#include "dbl/VDataContainerDef.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IWorkSpace;
class V_GlasBOListenHelper;
struct V_GlasBoClassReference;

// What service 21 takes as the key: "kid", else "kurzbez"; or "kid" alone.
enum class V_GlasBoKeyGroup : std::uint8_t { KidOrKurzBez, KidOnly };
// Which list body serves service 19: with supplier and "uncached" options, or without them.
enum class V_GlasBoListFamily : std::uint8_t { GetBOList, OhneLieferant };

// The services that may accept a class number, as bits of a row's `services`.
enum V_GlasBoService : std::uint32_t {
  kBoList = 1u << 0,             // 19
  kBoListByExample = 1u << 1,    // 20
  kBoGet = 1u << 2,              // 21
  kBoFind = 1u << 3,             // 22
  kBoInsert = 1u << 4,           // 23
  kBoUpdate = 1u << 5,           // 24
  kBoDelete = 1u << 6,           // 25
  kBoExists = 1u << 7,           // 26
  kBoGlasKurzBez = 1u << 8,      // 27
  kBoDeleteLieferant = 1u << 9,  // 28
  kBoListPaged = 1u << 10,       // 45
  kBoListByQuery = 1u << 11,     // 46
};
inline constexpr std::uint32_t kAllGeneric =
    kBoList | kBoListByExample | kBoGet | kBoFind | kBoInsert | kBoUpdate | kBoDelete | kBoExists;

// The bit of a service number, 0 for a number that is no class-number service.
std::uint32_t VGlasBoServiceBit(int service);

struct V_GlasBoClass {
  int classNr = 0;
  const wchar_t* factoryKey = nullptr;
  const wchar_t* className = nullptr;
  const wchar_t* tableName = nullptr;
  V_GlasBoKeyGroup keyGroup = V_GlasBoKeyGroup::KidOnly;
  V_GlasBoListFamily listFamily = V_GlasBoListFamily::OhneLieferant;
  int fetchSize = 100;
  std::uint32_t services = 0;

  // The class's definition (the cached one of the global definition map).
  V_DataContainerDef* (*staticDefinition)() = nullptr;
  // The four creators (V_GlasBOFactory); the caller owns what they answer.
  IStorable* (*createNew)(IWorkSpace* workspace) = nullptr;
  IStorable* (*create)(IWorkSpace* workspace, V_ID kid) = nullptr;
  IStorable* (*createFromExchangeItem)(const V_ExchangeItem* item, IWorkSpace* workspace) = nullptr;
  IStorable* (*createTransient)(const V_ExchangeItem* item, bool ascending) = nullptr;
  // The stored object of the class with this kid (the workspace's), or null (V_GlasBOServiceHelper).
  IStorable* (*findByKid)(const V_ID& kid, IWorkSpace* workspace, bool reload) = nullptr;
  // The bodies of services 21, 22 and 19 for the class (V_GlasBOServiceHelper).
  bool (*getBO)(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply, IWorkSpace* workspace, V_Error* error,
                V_GlasBoKeyGroup keyGroup) = nullptr;
  bool (*findBO)(IStorable* probe, V_ExchangeItemClass* reply, IWorkSpace* workspace, V_Error* error) = nullptr;
  bool (*getBOList)(const V_ExchangeItemClass* request, V_ExchangeItemClass* reply, V_GlasBOListenHelper* cache,
                    IWorkSpace* workspace, bool setSortColumn, bool ascending, int fetchSize) = nullptr;
  // What the class exchanges: its keys, their types and columns, those an insert needs
  // (bo/core/VGlasBoKeyReference.h).
  V_GlasBoClassReference (*describe)() = nullptr;

  bool Accepts(int service) const { return (services & VGlasBoServiceBit(service)) != 0; }
};

class V_GlasBoClassRegistry {
 public:
  // Every row, in class-number order.
  static std::span<const V_GlasBoClass> Classes();
  // The row of the class number, or null.
  static const V_GlasBoClass* Find(int classNr);
  // The row of the class number when the service accepts it, else null.
  static const V_GlasBoClass* FindAccepted(int classNr, int service);
  static const V_GlasBoClass* FindByFactoryKey(const V_LStringW& factoryKey);
  // The definition of the table or view of that name (exact name), from a class row or from the
  // table of other definitions; null when no class of this build defines it.
  static V_DataContainerDef* FindDefinition(const V_LStringW& tableName);
};

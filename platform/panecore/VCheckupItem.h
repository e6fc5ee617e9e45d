// V_CheckupItem and V_CheckupItemListe: the check-up items of a product, the flat list that product
// rules (V_CheckupObject) and print-text templates read.
//
// An item is a key path (keys joined by a backslash, any number of levels) and one value of a kind:
// 1 bool, 2 Int32, 3 double, 4 string (0 while nothing is set). Each setter sets path, value and kind
// together; a getter of another kind answers that kind's default (false, 0, 0.0, the empty text).
//
// The list owns its items and keeps the order in which they were appended. Several items may share
// a path; GetElementByPath answers the first one appended under it, through an index by path kept
// beside the list, so a look-up does not walk the list. An item that a list owns and that a setter
// gives another path is indexed under its new path at once.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"

class V_CheckupItemListe;

class PANECORE_API V_CheckupItem : public IGlasDataObject {
 public:
  enum AT_CheckupItemTyp : int {
    AT_CheckupUnset = 0,
    AT_CheckupBool = 1,
    AT_CheckupInt32 = 2,
    AT_CheckupDouble = 3,
    AT_CheckupString = 4,
  };

  V_CheckupItem() = default;
  ~V_CheckupItem() override;

  V_LStringW ClassName() const override { return L"V_CheckupItem"; }
  // A copy that no list owns yet.
  V_CheckupItem* CreateCopy() const override;

  // prefix, "\" and key.
  static V_LStringW BuildKeyPath(const V_LStringW& prefix, const V_LStringW& key);

  void SetBoolValue(const V_LStringW& path, bool value);
  void SetInt32Value(const V_LStringW& path, std::int32_t value);
  void SetDoubleValue(const V_LStringW& path, double value);
  void SetStringValue(const V_LStringW& path, const V_LStringW& value);

  const V_LStringW& GetPath() const { return m_path; }
  int GetType() const { return m_type; }
  bool GetBoolValue() const { return m_type == AT_CheckupBool && m_number.b; }
  std::int32_t GetInt32Value() const { return m_type == AT_CheckupInt32 ? m_number.i : 0; }
  double GetDoubleValue() const { return m_type == AT_CheckupDouble ? m_number.d : 0.0; }
  // The text of a string item; the empty text for every other kind.
  const V_LStringW& GetStringValue() const;

 private:
  friend class V_CheckupItemListe;
  V_CheckupItem(const V_CheckupItem& other);
  void SetPath(const V_LStringW& path);

  V_LStringW m_path;
  int m_type = AT_CheckupUnset;
  union {
    bool b;
    std::int32_t i;
    double d;
  } m_number{};
  V_LStringW m_text;
  V_CheckupItemListe* m_owner = nullptr;  // the list that owns the item, which indexes it by path
  std::uint32_t m_index = 0;             // its position there
};

class PANECORE_API V_CheckupItemListe : public IGlasDataObject {
 public:
  V_CheckupItemListe() = default;
  V_CheckupItemListe(const V_CheckupItemListe& other);
  V_CheckupItemListe& operator=(const V_CheckupItemListe& other);
  ~V_CheckupItemListe() override;

  V_LStringW ClassName() const override { return L"V_CheckupItemListe"; }
  V_CheckupItemListe* CreateCopy() const override { return new V_CheckupItemListe(*this); }

  // Takes ownership of item and appends it; answers it. A null item, or one that a list owns
  // already, is not taken (null).
  V_CheckupItem* AddTail(V_CheckupItem* item);
  V_CheckupItem* AddTail(std::unique_ptr<V_CheckupItem> item);
  // Deletes every item.
  void RemoveAll();

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  V_CheckupItem* GetElementByIdx(int index);
  const V_CheckupItem* GetElementByIdx(int index) const;
  // The first item appended under path, or null.
  V_CheckupItem* GetElementByPath(const V_LStringW& path);
  const V_CheckupItem* GetElementByPath(const V_LStringW& path) const;

 private:
  friend class V_CheckupItem;
  struct PathHash {
    std::size_t operator()(const V_LStringW& path) const noexcept { return path.Hash(); }
  };
  // An owned item's path changes from `from` to its current one.
  void Reindex(const V_CheckupItem& item, const V_LStringW& from);
  void Index(const V_CheckupItem& item);

  std::vector<std::unique_ptr<V_CheckupItem>> m_items;                // in append order
  std::unordered_map<V_LStringW, std::uint32_t, PathHash> m_byPath;  // path -> first position
};

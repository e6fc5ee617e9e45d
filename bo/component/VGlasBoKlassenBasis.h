// What the two class-name keyed tables share, GLAS_FARBBASIS (V_GlasBO_FarbBasis) and
// GLAS_KOMPONENTENBASIS (V_GlasBO_KomponentenBasis): one column layout, one exchange form and one
// way to build the data object, told here once and bound to each class's names.
//
// - <P>_CLASSNAME names the PaneCore kind of the row's data object; the data object is made by that
//   name through the kind family's list (CreateItemByClassName). A name no kind has (unknown, empty,
//   null, over 20 characters) gives no data object: GetDataObject answers null and caches nothing.
// - Reading an exchange item does not empty the row first: a key that is missing or null leaves its
//   field as it was, so an item may carry only the values that change.
// - SetEmpty leaves the four texts empty (not null), nulls the two flags and keeps the class name
//   and the blob.
// - The rows belong to no supplier: SetIdLieferant does nothing; SetClassName sets <P>_CLASSNAME.
// - A class name is stored as it comes (the database refuses one over 20 characters); whether a kind
//   has it shows only when the data object is asked for.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "fnd/XValues.h"

struct V_GlasBoKlassenBasisRow {
  X_String className;     // <P>_CLASSNAME, the data object's kind
  X_String key;           // <P>_KEY
  X_String kurzBez;       // <P>_KURZBEZ
  X_String langBez;       // <P>_LANGBEZ
  X_String bezeichnungT;  // <P>_BEZEICHNUNGT
  X_Int32 system;         // <P>_SYSTEM, 0 no, else yes
  X_Int32 aktiv;          // <P>_AKTIV, 0 no, else yes
  X_Blob blob;            // <P>_BLOB, the data object's archive
};

// The names by which one class-name keyed table differs from the other.
struct V_GlasBoKlassenBasisNames {
  const wchar_t* className;
  const wchar_t* tableName;
  const wchar_t* prefix;
  const wchar_t* indexKey;
  const wchar_t* indexKurzBez;
  const wchar_t* indexAktiv;
  const wchar_t* invalidMessage;
  const char* sourceName;
};

// The description of class BO, which has the names kNames and a column-name static per column.
template <class BO>
const V_GlasBoDescription<V_GlasBoKlassenBasisRow>& VGlasBoKlassenBasisDescription() {
  using Row = V_GlasBoKlassenBasisRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&BO::GetColNameClassName, &Row::className, 20}.KeptBySetEmpty(),
      C{&BO::GetColNameKey, &Row::key, 20}.EmptiedBySetEmpty(),
      C{&BO::GetColNameKurzBez, &Row::kurzBez, 20}.EmptiedBySetEmpty().SortMark(),
      C{&BO::GetColNameLangBez, &Row::langBez, 100}.EmptiedBySetEmpty(),
      C{&BO::GetColNameBezeichnungT, &Row::bezeichnungT, 100}.Nullable().EmptiedBySetEmpty(),
      C{&BO::GetColNameSystem, &Row::system},
      C{&BO::GetColNameAktiv, &Row::aktiv},
      C{&BO::GetColNameArchiv, &Row::blob}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {BO::kNames.indexKey, &BO::GetColNameKey},
      {BO::kNames.indexKurzBez, &BO::GetColNameKurzBez},
      {BO::kNames.indexAktiv, &BO::GetColNameAktiv},
  };
  static const K keys[] = {
      {L"classname", &Row::className},
      {L"key", &Row::key},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"system", &Row::system, V_GlasBoKeyRule::Flag},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = BO::kNames.className,
      .tableName = BO::kNames.tableName,
      .prefix = BO::kNames.prefix,
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = keys,
      .readCallsSetEmpty = false,
      .invalidReadMessage = BO::kNames.invalidMessage,
      .sourceName = BO::kNames.sourceName,
      .kurzBez = &Row::kurzBez,
      .classNameColumn = &Row::className,
  };
  return description;
}

// The data object of a row: a new object of the kind the class name names, made by the family's
// list class Family, given the kid, the texts, the flags and last the archive; null for a name no
// kind of the family has.
template <class Family, class DataObj>
std::unique_ptr<DataObj> VGlasBoMakeKlassenBasis(const X_Id& kid, const V_GlasBoKlassenBasisRow& row) {
  std::unique_ptr<DataObj> data = Family::CreateItemByClassName(row.className.ToKString());
  if (!data) return nullptr;
  data->SetKid(kid.ToKid());
  data->SetKey(row.key.ToKString());
  data->SetKurzBez(row.kurzBez.ToKString());
  data->SetLangBez(row.langBez.ToKString());
  data->SetBezeichnungT(row.bezeichnungT.ToKString());
  data->SetSystem(row.system.ToInt32() != 0);
  data->SetAktiv(row.aktiv.ToInt32() != 0);
  data->SetDataFromArchive(row.blob.ToArchive());
  return data;
}

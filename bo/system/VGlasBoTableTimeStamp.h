// V_GlasBO_TableTimeStamp: one row of GLAS_TABLETIMESTAMP, the name of a glass table this library
// changed and the date and time of its last change. The list cache and the reload agent decide with
// these rows whether what they hold is still current.
//
// A business object of the anatomy without exchange transfer of its own (the storable base's: it
// exchanges nothing), without data object, sort number or marked column (no SetDefaultSortColumn);
// its list keeps the sequence's minimum map size. SetEmpty empties the table name (an empty text, not
// null), makes the table time null and keeps the blob, which the system never sets.
//
// One row per table name: the index on GTT_TABLENAME is unique, so that two writers can't both insert
// one; the list cache's writer inserts or updates the row in one statement on that index. Every write
// moves the table time to at least its stored value + 1 ms, and the row's stamp likewise.
#pragma once

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include <vector>

#include "fnd/VDateTime.h"

class IWorkSpace;

struct V_GlasBO_TableTimeStampRow {
  X_String tableName;    // GTT_TABLENAME, as the changed table's business object answers GetTableName
  X_DateTime tableTime;  // GTT_TABLETIME, the time of the table's last change, as the writer passed it
  X_Blob blob;           // GTT_BLOB, carried along
};

class V_GlasBO_TableTimeStampListe;

class V_GlasBO_TableTimeStamp final
    : public V_GlasBoStorable<V_GlasBO_TableTimeStamp, V_GlasBO_TableTimeStampRow, void> {
 public:
  using Liste = V_GlasBO_TableTimeStampListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_TableTimeStamp() override;

  static const V_GlasBoDescription<V_GlasBO_TableTimeStampRow>& Description();

  static V_LStringW GetColNameTableName() { return L"GTT_TABLENAME"; }
  static V_LStringW GetColNameTableTime() { return L"GTT_TABLETIME"; }

  void SetDefaultSortColumn(bool ascending) = delete;

  // The changed table's name (GTT_TABLENAME) and the time of its last change (GTT_TABLETIME).
  void SetChangedTableName(const V_LStringW& tableName) { m_row.tableName = tableName; }
  const X_String& GetChangedTableName() const { return m_row.tableName; }
  void SetTableTime(const V_DateTime& time) { m_row.tableTime = time; }
  const X_DateTime& GetTableTime() const { return m_row.tableTime; }

  // Records changeTime as the last change of the table inside the transaction open on workspace:
  // the table's row (inserted with a new kid when there is none) gets the later of changeTime and
  // its stored table time + 1 ms as its table time, and its stamp moves as on every write. One
  // statement; a failure leaves the transaction open, for the caller to decide on the rest.
  static bool RecordTableChange(const V_LStringW& tableName, const V_DateTime& changeTime, IWorkSpace* workspace);
  // The same for several tables with one time for all: the later of changeTime and every table time
  // stored + 1 ms. False at the first table that fails.
  static bool RecordTableChanges(const std::vector<V_LStringW>& tableNames, const V_DateTime& changeTime,
                                 IWorkSpace* workspace);
};

class V_GlasBO_TableTimeStampListe final : public V_GlasBoListe<V_GlasBO_TableTimeStamp, false> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_TableTimeStampListe() override;

  // The first row, from index 0 on, whose table name equals name without regard to case; null when
  // there is none. The list keeps it.
  V_GlasBO_TableTimeStamp* FindByTableName(const V_LStringW& name) const;
};

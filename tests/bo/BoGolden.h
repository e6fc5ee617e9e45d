// The golden shape of every business-object class: table, version, columns with kinds, widths and
// null flags, indexes, exchange keys in order, versions and messages, typed from the class's documentation.
#pragma once

#include "BoTestSupport.h"
#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "bo/system/VGlasBoTableTimeStamp.h"

template <>
inline const Golden& GoldenOf<V_GlasBO_GlasStandardProdukt>() {
  using BO = V_GlasBO_GlasStandardProdukt;
  static const Golden g{
      .className = L"V_GlasBO_GlasStandardProdukt",
      .tableName = L"GLAS_GLASUSERPRODUKT",
      .tableVersion = 2,
      .columns = {{L"GUP_ID", AT_Kid, 0, false, '-'},
                  {L"GUP_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GUP_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GUP_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GUP_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GUP_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GUP_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GUP_IDPRODUKTGRUPPE", AT_Kid, 0, false, 'N'},
                  {L"GUP_IDPRODUKTVORLAGE", AT_Kid, 0, false, 'N'}},
      .indexes = {{L"INDEX_GUP_KURZBEZ_ASC", L"GUP_KURZBEZ", false, true},
                  {L"INDEX_GUP_LANGBEZ_ASC", L"GUP_LANGBEZ", false, true},
                  {L"INDEX_GUP_AKTIV_ASC", L"GUP_AKTIV", false, true}},
      .markedColumn = L"GUP_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"id_produktgruppe", AT_Kid},
               {L"id_produktvorlage", AT_Kid}},
      .shortKeys = {L"kid", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv", L"id_produktgruppe",
                    L"id_produktvorlage"},
      .invalidReadMessage = L"GlasStandardProdukt-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasStandardProdukt-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasStandardProdukt",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameID, L"GUP_ID"},
                   {&BO::GetColNameModDate, L"GUP_MODDATE"},
                   {&BO::GetColNameModUser, L"GUP_MODUSER"},
                   {&BO::GetColNameKurzBez, L"GUP_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GUP_LANGBEZ"},
                   {&BO::GetColNameBezeichnungT, L"GUP_BEZEICHNUNGT"},
                   {&BO::GetColNameAktiv, L"GUP_AKTIV"},
                   {&BO::GetColNameIDProduktGruppe, L"GUP_IDPRODUKTGRUPPE"},
                   {&BO::GetColNameIDProduktVorlage, L"GUP_IDPRODUKTVORLAGE"}},
  };
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_DruckTextaufbau>() {
  using BO = V_GlasBO_DruckTextaufbau;
  static const Golden g{
      .className = L"V_GlasBO_DruckTextaufbau",
      .tableName = L"GLAS_DRUCKTEXTAUFBAU",
      .tableVersion = 1,
      .columns = {{L"GDT_ID", AT_Kid, 0, false, '-'},
                  {L"GDT_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GDT_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GDT_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GDT_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GDT_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GDT_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GDT_SYSTEM", AT_Int32, 0, false, 'N'},
                  {L"GDT_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GDT_KURZBEZ_ASC", L"GDT_KURZBEZ", false, true},
                  {L"INDEX_GDT_LANGBEZ_ASC", L"GDT_LANGBEZ", false, true},
                  {L"INDEX_GDT_AKTIV_ASC", L"GDT_AKTIV", false, true},
                  {L"INDEX_GDT_SYSTEM_ASC", L"GDT_SYSTEM", false, true}},
      .markedColumn = L"GDT_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"textstd", AT_Int32},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv", L"textstd"},
      .invalidReadMessage = L"GlasDruckTextaufbau-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasDruckTextaufbau-ExchangeClass invalid!",
      .sourceName = "VGlasBoDruckTextaufbau",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameKurzBez, L"GDT_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GDT_LANGBEZ"},
                   {&BO::GetColNameAktiv, L"GDT_AKTIV"},
                   {&BO::GetColNameSystem, L"GDT_SYSTEM"}},
  };
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_ProduktRegel>() {
  using BO = V_GlasBO_ProduktRegel;
  static const Golden g{
      .className = L"V_GlasBO_ProduktRegel",
      .tableName = L"GLAS_PRODUKTREGEL",
      .tableVersion = 2,
      .columns = {{L"GPR_ID", AT_Kid, 0, false, '-'},
                  {L"GPR_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GPR_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GPR_CLASSNAME", AT_String, 20, false, 'K'},
                  {L"GPR_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GPR_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GPR_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GPR_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GPR_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GPR_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GPR_IDLIEFERANT_ASC", L"GPR_IDLIEFERANT", false, true},
                  {L"INDEX_GPR_KURZBEZ_ASC", L"GPR_KURZBEZ", false, true},
                  {L"INDEX_GPR_LANGBEZ_ASC", L"GPR_LANGBEZ", false, true},
                  {L"INDEX_GPR_AKTIV_ASC", L"GPR_AKTIV", false, true}},
      .markedColumn = L"GPR_KURZBEZ",
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"classname", AT_String},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"classname", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv"},
      .invalidReadMessage = L"GlasProduktRegel-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasProduktRegel-ExchangeClass invalid!",
      .sourceName = "VGlasBoProduktRegel",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameIDLieferant, L"GPR_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GPR_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GPR_LANGBEZ"},
                   {&BO::GetColNameAktiv, L"GPR_AKTIV"}},
  };
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBoLieferant>() {
  using BO = V_GlasBoLieferant;
  static const Golden g{
      .className = L"V_GlasBoLieferant",
      .tableName = L"GLAS_LIEFERANT",
      .tableVersion = 2,
      .columns = {{L"GLI_ID", AT_Kid, 0, false, '-'},
                  {L"GLI_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GLI_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GLI_DATENGEBERKEY", AT_String, 20, false, 'N'},
                  {L"GLI_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GLI_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GLI_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GLI_DATABLOB", AT_Blob, 0, true, 'N'}},
      .indexes = {{L"GLI_IDX_ON_KURZBEZ", L"GLI_KURZBEZ", true, true}},
      .markedColumn = L"GLI_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"datengeber", AT_String},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"datengeber", L"kurzbez", L"langbez", L"bezeichnungt"},
      .invalidReadMessage = L"V_GlasBoLieferant-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasLieferant-ExchangeClass invalid!",
      .sourceName = "VGlasBoLieferant",
      .minMapSize100 = false,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameKurzBez, L"GLI_KURZBEZ"}},
  };
  return g;
}

// The index on GTT_TABLENAME is unique (not the usual false, true): one row per table name also when
// two writers race.
template <>
inline const Golden& GoldenOf<V_GlasBO_TableTimeStamp>() {
  using BO = V_GlasBO_TableTimeStamp;
  static const Golden g{
      .className = L"V_GlasBO_TableTimeStamp",
      .tableName = L"GLAS_TABLETIMESTAMP",
      .tableVersion = 1,
      .columns = {{L"GTT_ID", AT_Kid, 0, false, '-'},
                  {L"GTT_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GTT_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GTT_TABLENAME", AT_String, 50, false, 'E'},
                  {L"GTT_TABLETIME", AT_DateTime, 0, true, 'N'},
                  {L"GTT_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GTT_KEY_ASC", L"GTT_TABLENAME", true, true}},
      .markedColumn = nullptr,
      .needClassName = false,
      .exchangeVersion = 0,
      .keys = {},
      .shortKeys = {},
      .invalidReadMessage = nullptr,
      .invalidWriteMessage = nullptr,
      .sourceName = nullptr,
      .minMapSize100 = false,
      .hasDataObject = false,
      .colNames = {{&BO::GetColNameTableName, L"GTT_TABLENAME"}},
  };
  return g;
}

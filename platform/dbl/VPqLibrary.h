// libpq, loaded when the first PostgreSQL database is opened. A process that only works on SQLite
// files never maps the client library and the libraries it pulls in (TLS, Kerberos, LDAP, ...),
// which would cost every start of a host some tens of milliseconds in the dynamic loader.
//
// Functions the process has already (it links libpq, or loaded it) are taken as they are; else the
// library is looked up by its soname (the loader's search path, LD_LIBRARY_PATH included), then in
// the folder the build found it in. It stays loaded for the life of the process.
#pragma once

#include <libpq-fe.h>

#include "fnd/VError.h"

struct V_PqLibrary {
  decltype(&::PQclear) clear;
  decltype(&::PQcmdTuples) cmdTuples;
  decltype(&::PQconnectdbParams) connectdbParams;
  decltype(&::PQconninfoFree) conninfoFree;
  decltype(&::PQconninfoParse) conninfoParse;
  decltype(&::PQdescribePrepared) describePrepared;
  decltype(&::PQerrorMessage) errorMessage;
  decltype(&::PQexec) exec;
  decltype(&::PQexecPrepared) execPrepared;
  decltype(&::PQfinish) finish;
  decltype(&::PQfname) fname;
  decltype(&::PQfreemem) freemem;
  decltype(&::PQftype) ftype;
  decltype(&::PQgetisnull) getisnull;
  decltype(&::PQgetlength) getlength;
  decltype(&::PQgetvalue) getvalue;
  decltype(&::PQnfields) nfields;
  decltype(&::PQnparams) nparams;
  decltype(&::PQntuples) ntuples;
  decltype(&::PQparamtype) paramtype;
  decltype(&::PQprepare) prepare;
  decltype(&::PQreset) reset;
  decltype(&::PQresultErrorField) resultErrorField;
  decltype(&::PQresultErrorMessage) resultErrorMessage;
  decltype(&::PQresultStatus) resultStatus;
  decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
  decltype(&::PQstatus) status;
  decltype(&::PQtransactionStatus) transactionStatus;
  decltype(&::PQunescapeBytea) unescapeBytea;
};

// The loaded library's functions; null, with the reason in error, when it can't be loaded.
const V_PqLibrary* V_LoadPqLibrary(V_Error& error);
// The functions once V_LoadPqLibrary has succeeded (every PostgreSQL connection comes after it).
const V_PqLibrary& V_Pq();

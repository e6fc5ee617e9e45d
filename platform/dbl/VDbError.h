// The codes the database library gives its error texts (V_Error text entries). Every text names
// what failed: the table and column for refused values, the engine's message for failed statements.
#pragma once

enum V_DbErrorCode : int {
  DBL_ERR_SQL = 3001,          // a statement failed in the engine
  DBL_ERR_BUSY = 3002,         // the database stayed busy past the busy timeout
  DBL_ERR_CONSTRAINT = 3003,   // the engine refused a row (unique or primary key)
  DBL_ERR_WIDTH = 3004,        // a text longer than its column's width
  DBL_ERR_NOTNULL = 3005,      // a null value for a column that takes none
  DBL_ERR_TYPE = 3006,         // a value of another type than its column's, or one that can't be stored
  DBL_ERR_NOT_OPEN = 3007,     // no database open, or the workspace not connected
  DBL_ERR_TRANSACTION = 3008,  // a write outside a transaction, or a transaction already open
  DBL_ERR_DEFINITION = 3009,   // no definition for a table, or a definition that can't be used
  DBL_ERR_USAGE = 3010,        // an argument the operation can't take (null object, foreign object)
  DBL_ERR_NOT_FOUND = 3011,    // no row with that kid
};

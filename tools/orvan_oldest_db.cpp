// orvan-oldest-db: writes a database at the oldest data version, to try an upgrade on.
//
//   orvan-oldest-db TARGET
//
// TARGET is a new SQLite file (an existing file is refused, nothing is overwritten) or a PostgreSQL
// connection string of an empty database. What it holds: OldestDatabase.h, three rows in each glass
// table. Then run the schema steps (service 32), the data steps (service 33 with "upgrade_dbnr"
// 2000) and service 53, as examples/upgrade.json does.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "OldestDatabase.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "fnd/VError.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::fprintf(stderr, "usage: orvan-oldest-db TARGET  (a new SQLite file or a PostgreSQL connection string)\n");
    return 2;
  }
  const std::string target = argv[1];
  const bool postgres = target.rfind("postgres", 0) == 0 || target.find('=') != std::string::npos;
  if (!postgres && std::filesystem::exists(target)) {
    std::fprintf(stderr, "orvan-oldest-db: %s exists; give the name of a new file\n", target.c_str());
    return 2;
  }
  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  const bool made =
      db->Open(V_DbValueCodec::FromUtf8(target), V_LStringW(), V_LStringW(), true) &&
      orvan_oldest::MakeOldestDatabase(
          *db, [](const std::wstring&) { return 3; },
          [](const std::wstring& table, int version) {
            std::printf("%s at version %d, 3 rows\n", V_DbValueCodec::ToUtf8(table.c_str()).c_str(), version);
          });
  if (!made) {
    std::fprintf(stderr, "orvan-oldest-db: the database could not be made\n%s\n",
                 V_DbValueCodec::ToUtf8(error.ToText()).c_str());
    return 1;
  }
  std::printf("GLAS_INNENLIEGENDESPROSSEN and GLAS_SPROSSENFARBEN, 1 row each\ndata version %d\n",
              orvan_oldest::kOldestDataVersion);
  db->Close();
  return 0;
}

// A process that runs the table change of CopyTable.h on the database named on its command line and
// stops after the statement named there: it writes "ready" and waits to be killed.
//
//   table_change_child CONNECTION_NAME STOP_AT
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CopyTable.h"
#include "dbl/VDbValueCodec.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  if (!db->Open(V_DbValueCodec::FromUtf8(argv[1]), V_LStringW(), V_LStringW(), false)) {
    std::puts("failed");
    return 1;
  }
  const bool done = upgradetest::RunCopyChange(db.get(), std::atoi(argv[2]), [] {
    std::puts("ready");
    std::fflush(stdout);
    for (;;) pause();
  });
  std::puts(done ? "done" : "failed");
  return done ? 0 : 1;
}

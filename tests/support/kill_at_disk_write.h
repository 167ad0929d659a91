// Kills the process with SIGKILL at the k-th step that SQLite takes on the disk (a write, a
// truncation or a sync of any of its files), as a phone's system may kill a game at any
// moment: a forked child killed at each k in turn shows what every step of a change leaves.
#pragma once

#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>

namespace test_support {

class KillAtDiskWrite {
 public:
  // Makes the killer SQLite's default for the files opened from now on, with no kill armed.
  static void Install() {
    static const bool installed = [] {
      Real() = sqlite3_vfs_find(nullptr);
      static sqlite3_vfs shim = *Real();
      shim.zName = "kill-at-disk-write";
      shim.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
      shim.xOpen = Open;
      return sqlite3_vfs_register(&shim, 1) == SQLITE_OK;
    }();
    if (!installed) std::abort();
  }
  // The step that kills, counted from 1 from now; 0 kills at none.
  static void KillAt(int step) { Remaining() = step; }

 private:
  // SQLite's file, with the real file of the default system after it.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
  }
  static int& Remaining() {
    static int remaining = 0;
    return remaining;
  }
  static void Step() {
    if (Remaining() > 0 && --Remaining() == 0) ::raise(SIGKILL);
  }
  static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* wrapped = reinterpret_cast<File*>(file);
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    const int opened = Real()->xOpen(Real(), name, wrapped->real, flags, outFlags);
    wrapped->base.pMethods = wrapped->real->pMethods ? &Methods() : nullptr;
    return opened;
  }

  // Each call goes to the real file's own methods; the steps on the disk count first.
  static const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = {
        2,  // no memory-mapped reads: every page goes through xRead
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); },
        [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
          return RealOf(f)->pMethods->xRead(RealOf(f), data, size, offset);
        },
        [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
          Step();
          return RealOf(f)->pMethods->xWrite(RealOf(f), data, size, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
          Step();
          return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
        },
        [](sqlite3_file* f, int flags) {
          Step();
          return RealOf(f)->pMethods->xSync(RealOf(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); },
        [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xLock(RealOf(f), lock); },
        [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xUnlock(RealOf(f), lock); },
        [](sqlite3_file* f, int* reserved) {
          return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), reserved);
        },
        [](sqlite3_file* f, int op, void* arg) {
          return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
        },
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); },
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
          return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, memory);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
          return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
        },
        [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); },
        [](sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); },
        nullptr,
        nullptr,
    };
    return methods;
  }
};

}  // namespace test_support

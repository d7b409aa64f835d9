/*
 * Spreads checks of numbered items over forked processes. The ledger is mapped before the fork, so
 * parent and children work on the same pages: each worker draws indexes from one atomic counter
 * and stores every result in that item's own byte. The parent reads the results only after it has
 * waited for the workers.
 */
#include "levels/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/base/data_error.h"
#include "platform/base/log.h"
#include "platform/base/singleton.h"

namespace cabinet::levels {
namespace {

/// The next item to take and each item's result, in memory that child processes share.
class Ledger {
 public:
  explicit Ledger(std::size_t count) : _count(count) {
    // Anonymous memory starts zeroed, so the counter begins at item 0. `MAP_SHARED` is what lets
    // the parent see a child's writes.
    _memory = mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(_memory != MAP_FAILED, "can't share memory with the workers");
  }
  Ledger(const Ledger&) = delete;
  ~Ledger() { munmap(_memory, Bytes()); }

  void Drain(const Check& check) {
    const std::atomic_ref next(*static_cast<std::size_t*>(_memory));
    // The atomic increment gives no index out twice. Each worker overshoots once to learn that it
    // is done: 3 items and 2 workers leave the counter at 5.
    for (std::size_t item = next++; item < _count; item = next++) Passed()[item] = check(item);
  }

  std::vector<bool> Results() const { return std::vector<bool>(Passed(), Passed() + _count); }

 private:
  std::size_t Bytes() const { return sizeof(std::size_t) + _count; }
  bool* Passed() const { return static_cast<bool*>(_memory) + sizeof(std::size_t); }

  std::size_t _count;
  void* _memory;
};

[[noreturn]] void Work(Ledger& ledger, const std::function<Check()>& makeCheck) {
  int status = EXIT_SUCCESS;
  try {
    // The check is a temporary, so it is gone before the singletons are torn down.
    ledger.Drain(makeCheck());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    status = EXIT_FAILURE;
  }
  TearDownAll();
  // Returning instead would let the child carry on with the parent's fork loop.
  std::exit(status);
}

}  // namespace

std::vector<bool> CheckInWorkers(std::size_t count, int jobs,
                                 const std::function<Check()>& makeCheck) {
  Ledger ledger(count);
  if (jobs <= 1) {
    ledger.Drain(makeCheck());
    return ledger.Results();
  }

  // Or each child would print what is still buffered once more.
  std::fflush(nullptr);
  std::vector<pid_t> workers;
  for (int job = 0; job < jobs; ++job) {
    const pid_t worker = fork();
    if (worker == 0) Work(ledger, makeCheck);
    if (worker > 0) workers.push_back(worker);
  }
  Require(!workers.empty(), "can't start a worker");

  int failed = 0;
  for (pid_t worker : workers) {
    int status = 0;
    // A non-zero status covers both a failure exit and a death by signal. Failures are only
    // counted here, so that every worker is waited for before the throw.
    failed += waitpid(worker, &status, 0) != worker || status != 0;
  }
  Require(failed == 0, "{} of the workers failed", failed);
  return ledger.Results();
}

}  // namespace cabinet::levels

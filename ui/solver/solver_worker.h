#pragma once

#include <QObject>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/substitution_solver.h"

namespace torvane::ui {

// Runs SolveSubstitution on a thread of its own, so the window keeps answering.
// Its progress and its result come back as signals on the thread the worker
// lives on (the window's). A new start or the worker's end stops a solve still
// running; nothing of a stopped solve arrives after a new one has started.
class SolverWorker final : public QObject {
  Q_OBJECT

 public:
  explicit SolverWorker(QObject* parent = nullptr);
  ~SolverWorker() override;

  // `options.stop` and `options.progress` are the worker's own.
  void start(std::shared_ptr<const std::u16string> cipherText, SolveOptions options);
  // Asks the solve to end; `finished` follows within a few milliseconds.
  void stop();
  bool isRunning() const { return running_; }

 signals:
  // The best key so far. Progress reports come no faster than the window takes
  // them: reports made while one is waiting are merged into it.
  void progressed(const torvane::SolveProgress& progress);
  void finished(const torvane::SolveResult& result);

 private:
  void reportProgress(unsigned generation, const SolveProgress& progress);
  void deliverProgress(unsigned generation);
  void joinSolve();

  bool running_ = false;
  unsigned generation_ = 0;  // which solve the window waits for
  std::mutex pendingMutex_;  // guards pending_ between the threads
  std::optional<SolveProgress> pending_;
  std::jthread thread_;  // last: stopped and joined before the rest goes
};

}  // namespace torvane::ui

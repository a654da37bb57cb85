#include "ui/solver/solver_worker.h"

#include <QMetaObject>

namespace torvane::ui {

SolverWorker::SolverWorker(QObject* parent) : QObject(parent) {}

SolverWorker::~SolverWorker() {
  joinSolve();
}

void SolverWorker::joinSolve() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void SolverWorker::start(std::shared_ptr<const std::u16string> cipherText, SolveOptions options) {
  joinSolve();
  {
    const std::lock_guard lock(pendingMutex_);
    pending_.reset();
  }
  const unsigned generation = ++generation_;
  running_ = true;
  options.progress = [this, generation](const SolveProgress& progress) {
    reportProgress(generation, progress);
  };
  thread_ = std::jthread([this, generation, text = std::move(cipherText),
                          options = std::move(options)](std::stop_token stop) mutable {
    options.stop = std::move(stop);
    SolveResult result = SolveSubstitution(*text, options);
    // Queued on this object: dropped unheard if the worker is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, generation, result = std::move(result)] {
          if (generation != generation_) return;
          running_ = false;
          emit finished(result);
        },
        Qt::QueuedConnection);
  });
}

void SolverWorker::stop() {
  if (thread_.joinable()) thread_.request_stop();
}

// On the solving thread.
void SolverWorker::reportProgress(unsigned generation, const SolveProgress& progress) {
  bool waiting = false;
  {
    const std::lock_guard lock(pendingMutex_);
    waiting = pending_.has_value();
    pending_ = progress;
  }
  if (waiting) return;
  QMetaObject::invokeMethod(
      this, [this, generation] { deliverProgress(generation); }, Qt::QueuedConnection);
}

void SolverWorker::deliverProgress(unsigned generation) {
  if (generation != generation_ || !running_) return;
  std::optional<SolveProgress> progress;
  {
    const std::lock_guard lock(pendingMutex_);
    progress.swap(pending_);
  }
  if (!progress) return;
  emit progressed(*progress);
}

}  // namespace torvane::ui

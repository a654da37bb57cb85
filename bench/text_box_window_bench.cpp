// The text box at every size, drawn on Qt's offscreen platform: Torvane's own
// box (LongTextEdit) driven through the real window's buttons and keys, beside
// QPlainTextEdit, the box it replaced, driven by the same commands through an
// adapter that does what the window's view did for it.
//
// Each figure is a user's action until its result is drawn: the events it
// posts are handled and the box's viewport is painted. Sizes are characters of
// a one-line English text (1 MiB = 1,048,576 characters, 2 bytes each).
// "bytes_per_char" is the growth of the process's resident memory for one text
// in the box, per character.
//
// QPlainTextEdit runs only up to 16 MiB, once each: its figures there are
// seconds; at 100 MiB a single step would take minutes.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/english_text.h"
#include "bench/support/text_document_text.h"
#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/main_window.h"
#include "workspace/auto_decipher.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"
#include "workspace/workspace_view.h"

namespace {

using torvane::ui::LongTextEdit;
using torvane::ui::MainWindow;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// English prose as the commands give it back: one line.
std::u16string OneLineText(std::size_t characters) {
  std::u16string text = torvane::bench::EnglishText(characters);
  std::replace(text.begin(), text.end(), u'\r', u' ');
  std::replace(text.begin(), text.end(), u'\n', u' ');
  return text;
}

std::size_t ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

// Until the result is on screen: posted events handled, the viewport painted.
void Show(QAbstractScrollArea* box) {
  QCoreApplication::processEvents();
  box->viewport()->repaint();
}

void TypeKey(QWidget* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(box, &release);
}

// ---- Torvane's box in the real window ----

class Window {
 public:
  Window() {
    window.showMaximized();
    box = window.findChild<LongTextEdit*>(QStringLiteral("txtText"));
    Show(box);
  }
  void click(const char* button) {
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // A fresh start: nothing captured, the text in the box.
  void load(std::u16string_view text) {
    click("cmdErase");
    box->setCommandText(text);
    Show(box);
  }

  MainWindow window;
  LongTextEdit* box = nullptr;
};

void BM_Window_CreateCipher(benchmark::State& state) {
  const std::u16string text = OneLineText(static_cast<std::size_t>(state.range(0)));
  Window window;
  for (auto _ : state) {
    state.PauseTiming();
    window.load(text);
    state.ResumeTiming();
    window.click("cmdcreate");
    Show(window.box);
  }
}

void BM_Window_AutomaticDecipher(benchmark::State& state) {
  Window window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  window.click("cmdcreate");
  const std::u16string cipher = window.box->commandText();
  for (auto _ : state) {
    state.PauseTiming();
    window.load(cipher);
    state.ResumeTiming();
    window.click("cmdAuto");
    Show(window.box);
  }
  state.counters["alphabet"] = window.window.state().cipherNumber;
}

// One key typed at a fraction of the text (0 to 1) and drawn.
void TypeInBox(benchmark::State& state, double where) {
  Window window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  const auto at =
      static_cast<std::size_t>(where * static_cast<double>(window.box->characterCount()));
  window.box->setSelection(at, at);
  Show(window.box);
  for (auto _ : state) {
    TypeKey(window.box, Qt::Key_X, QStringLiteral("x"));
    Show(window.box);
  }
}
void BM_Window_TypeAtEnd(benchmark::State& state) {
  TypeInBox(state, 1.0);
}
void BM_Window_TypeInMiddle(benchmark::State& state) {
  TypeInBox(state, 0.5);
}

void BM_Window_ScrollPage(benchmark::State& state) {
  Window window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  QScrollBar* bar = window.box->verticalScrollBar();
  for (auto _ : state) {
    if (bar->value() == bar->maximum()) {
      state.PauseTiming();
      bar->setValue(0);
      state.ResumeTiming();
    }
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Show(window.box);
  }
}

// Ctrl+End from the start, with nothing of the end laid out before.
void BM_Window_JumpToEnd(benchmark::State& state) {
  Window window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    TypeKey(window.box, Qt::Key_Home, {}, Qt::ControlModifier);
    window.box->resize(window.box->size() + QSize(1, 0));  // forgets every layout
    window.box->resize(window.box->size() - QSize(1, 0));
    Show(window.box);
    state.ResumeTiming();
    TypeKey(window.box, Qt::Key_End, {}, Qt::ControlModifier);
    Show(window.box);
  }
}

// Ctrl+V of a one-line text into a short one; undone between runs.
void BM_Window_Paste(benchmark::State& state) {
  Window window;
  window.load(u"short text");
  QApplication::clipboard()->setText(
      torvane::ui::ToQString(OneLineText(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) {
    TypeKey(window.box, Qt::Key_V, {}, Qt::ControlModifier);
    Show(window.box);
    state.PauseTiming();
    if (window.box->characterCount() != 10 + static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the paste lost characters");
    }
    window.box->undo();
    Show(window.box);
    state.ResumeTiming();
  }
}

void BM_Window_Memory(benchmark::State& state) {
  const std::u16string text = OneLineText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto window = std::make_unique<Window>();
    const std::size_t before = ResidentBytes();
    window->box->setCommandText(text);
    Show(window->box);
    const std::size_t after = ResidentBytes();
    state.counters["bytes_per_char"] =
        static_cast<double>(after - before) / static_cast<double>(text.size());
  }
}

// ---- QPlainTextEdit, the box before ----

// The window's view as it was for QPlainTextEdit.
class PlainTextEditView final : public torvane::WorkspaceView {
 public:
  explicit PlainTextEditView(QPlainTextEdit* box) : box_(box) {}

  std::u16string text() const override {
    return torvane::bench::BoxTextToCommandText(box_->document()->toRawText());
  }
  void setText(std::u16string_view text) override {
    QTextCursor caret = box_->textCursor();
    caret.setPosition(0);
    caret.setKeepPositionOnInsert(true);
    box_->setTextCursor(caret);
    QTextCursor edit(box_->document());
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.removeSelectedText();
    edit.insertText(torvane::ui::CommandTextToBoxText(text));
    edit.endEditBlock();
    caret = box_->textCursor();
    caret.setKeepPositionOnInsert(false);
    caret.clearSelection();
    box_->setTextCursor(caret);
  }
  torvane::TextBoxFont font() const override { return {}; }
  void setFont(const torvane::TextBoxFont&) override {}
  void setValueLabel(torvane::ValueLabel, std::u16string_view) override {}
  void setBusy(bool) override {}
  void showError(std::u16string_view, std::u16string_view) override {}
  bool askYesNo(std::u16string_view, std::u16string_view) override { return false; }

 private:
  QPlainTextEdit* box_;
};

// A QPlainTextEdit set up as the window set it up, with the box's size and font.
class PlainWindow {
 public:
  PlainWindow() {
    MainWindow reference;
    reference.showMaximized();
    const LongTextEdit* own = reference.findChild<LongTextEdit*>(QStringLiteral("txtText"));
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setFont(own->font());
    box.resize(own->size());
    box.show();
    Show(&box);
  }
  void load(std::u16string_view text) {
    torvane::EraseText(workspace, view);
    view.setText(text);
    Show(&box);
  }

  QPlainTextEdit box;
  PlainTextEditView view{&box};
  torvane::WorkspaceState workspace;
  torvane::SteadyClock clock;
};

void BM_Plain_CreateCipher(benchmark::State& state) {
  const std::u16string text = OneLineText(static_cast<std::size_t>(state.range(0)));
  PlainWindow window;
  for (auto _ : state) {
    state.PauseTiming();
    window.load(text);
    state.ResumeTiming();
    torvane::CreateCipher(window.workspace, window.view);
    Show(&window.box);
  }
}

void BM_Plain_AutomaticDecipher(benchmark::State& state) {
  PlainWindow window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  torvane::CreateCipher(window.workspace, window.view);
  const std::u16string cipher = window.view.text();
  for (auto _ : state) {
    state.PauseTiming();
    window.load(cipher);
    state.ResumeTiming();
    torvane::AutoDecipher(window.workspace, window.view, window.clock);
    Show(&window.box);
  }
  state.counters["alphabet"] = window.workspace.cipherNumber;
}

void TypeInPlain(benchmark::State& state, double where) {
  PlainWindow window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  QTextCursor caret = window.box.textCursor();
  caret.setPosition(static_cast<int>(where * window.box.document()->characterCount() - where));
  window.box.setTextCursor(caret);
  Show(&window.box);
  for (auto _ : state) {
    TypeKey(&window.box, Qt::Key_X, QStringLiteral("x"));
    Show(&window.box);
  }
}
void BM_Plain_TypeAtEnd(benchmark::State& state) {
  TypeInPlain(state, 1.0);
}
void BM_Plain_TypeInMiddle(benchmark::State& state) {
  TypeInPlain(state, 0.5);
}

void BM_Plain_ScrollPage(benchmark::State& state) {
  PlainWindow window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  QScrollBar* bar = window.box.verticalScrollBar();
  for (auto _ : state) {
    if (bar->value() == bar->maximum()) {
      state.PauseTiming();
      bar->setValue(0);
      state.ResumeTiming();
    }
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Show(&window.box);
  }
}

void BM_Plain_JumpToEnd(benchmark::State& state) {
  PlainWindow window;
  window.load(OneLineText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    TypeKey(&window.box, Qt::Key_Home, {}, Qt::ControlModifier);
    Show(&window.box);
    state.ResumeTiming();
    TypeKey(&window.box, Qt::Key_End, {}, Qt::ControlModifier);
    Show(&window.box);
  }
}

void BM_Plain_Paste(benchmark::State& state) {
  PlainWindow window;
  window.load(u"short text");
  QApplication::clipboard()->setText(
      torvane::ui::ToQString(OneLineText(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) {
    TypeKey(&window.box, Qt::Key_V, {}, Qt::ControlModifier);
    Show(&window.box);
    state.PauseTiming();
    window.box.undo();
    Show(&window.box);
    state.ResumeTiming();
  }
}

void BM_Plain_Memory(benchmark::State& state) {
  const std::u16string text = OneLineText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto window = std::make_unique<PlainWindow>();
    const std::size_t before = ResidentBytes();
    window->view.setText(text);
    Show(&window->box);
    const std::size_t after = ResidentBytes();
    state.counters["bytes_per_char"] =
        static_cast<double>(after - before) / static_cast<double>(text.size());
  }
}

void OwnSizes(benchmark::internal::Benchmark* b) {
  b->Arg(kMiB)->Arg(16 * kMiB)->Arg(100 * kMiB)->Unit(benchmark::kMillisecond);
}
void PlainSizes(benchmark::internal::Benchmark* b) {
  b->Arg(kMiB)->Arg(16 * kMiB)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Window_CreateCipher)->Apply(OwnSizes);
BENCHMARK(BM_Plain_CreateCipher)->Apply(PlainSizes);
BENCHMARK(BM_Window_AutomaticDecipher)->Apply(OwnSizes);
BENCHMARK(BM_Plain_AutomaticDecipher)->Apply(PlainSizes);
BENCHMARK(BM_Window_TypeAtEnd)->Apply(OwnSizes);
BENCHMARK(BM_Plain_TypeAtEnd)->Apply(PlainSizes);
BENCHMARK(BM_Window_TypeInMiddle)->Apply(OwnSizes);
BENCHMARK(BM_Plain_TypeInMiddle)->Apply(PlainSizes);
BENCHMARK(BM_Window_ScrollPage)->Apply(OwnSizes);
BENCHMARK(BM_Plain_ScrollPage)->Apply(PlainSizes);
BENCHMARK(BM_Window_JumpToEnd)->Apply(OwnSizes);
BENCHMARK(BM_Plain_JumpToEnd)->Apply(PlainSizes);
BENCHMARK(BM_Window_Paste)->Apply(OwnSizes);
BENCHMARK(BM_Plain_Paste)->Apply(PlainSizes);
BENCHMARK(BM_Window_Memory)->Apply(OwnSizes)->Iterations(1);
BENCHMARK(BM_Plain_Memory)->Apply(PlainSizes);

}  // namespace

// The text box against QPlainTextEdit, event by event: seeded random sequences
// of typing (emoji, letters with combining accents, joined emoji, formatting
// characters), deleting, word keys, Home and End, selection keys, clicks,
// double and triple clicks, the clipboard, undo and redo and input-method
// commits, applied to both boxes side by side (same font, same width).
//
// After every event: both texts equal; no half of a surrogate pair alone; the
// caret and the anchor never inside a pair, nor inside a cluster unless
// QPlainTextEdit's is too; and every undo and redo gives back an earlier text
// exactly. Where the two layouts may differ (vertical moves, rows, clicks) and
// for undo grouping, only these checks hold, and QPlainTextEdit is then set to
// the box's caret (or text) before the next event.
//
// TORVANE_TEXT_BOX_EVENTS sets how many events run (`make fuzz` runs many
// more); TORVANE_TEXT_BOX_SEED sets the first seed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "ui/textbox/long_text_edit.h"
#include "ui/textbox/long_text_edit_boundaries.h"

#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_SLOW_BUILD 1
#endif
#endif

namespace torvane::ui {
namespace {

#ifdef TORVANE_SLOW_BUILD
constexpr long kDefaultEvents = 40'000;
#else
constexpr long kDefaultEvents = 200'000;
#endif
// A fresh pair of boxes (and so a fresh undo history) this often.
constexpr long kSessionLength = 400;
// Past this length the text is mostly cut back.
constexpr int kLongText = 500;

long Setting(const char* name, long fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const long parsed = value.toLong(&ok);
  return ok && parsed > 0 ? parsed : fallback;
}

// What a keyboard or an input method types in one go. No right-to-left mark or
// letter: QPlainTextEdit's arrows then move in visual order, the box's in logical
// order (the typing test covers the mark). No Indic letters either: with them
// on a line, Qt 6.4's layout and its QTextBoundaryFinder disagree on where
// clusters end, even an emoji's, and QPlainTextEdit then splits pairs.
const std::u16string_view kPieces[] = {u"a",
                                       u"b",
                                       u"x",
                                       u"T",
                                       u" ",
                                       u" ",
                                       u"  ",
                                       u".",
                                       u",",
                                       u"-",
                                       u"(",
                                       u"'",
                                       u"7",
                                       u"\u00E9",
                                       u"\u0301",
                                       u"\u0308",
                                       u"e\u0301",
                                       u"\U0001F600",
                                       u"\U0001D400",
                                       u"\U0001F1EB\U0001F1F7",
                                       u"\U0001F469\u200D\U0001F4BB",
                                       u"\u200D",
                                       u"\u200C",
                                       u"\u00AD",
                                       u"\uE000",
                                       u"\t",
                                       u"\u00A0",
                                       u"\u4E2D",
                                       u"\U0001F44D\U0001F3FD"};

QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// How far the two boxes must agree after an event: exactly; in the text (a
// layout decides the caret); only in the checks (a word key that QPlainTextEdit
// stops inside a cluster); undo and redo, whose grouping differs.
enum class Kind { Exact, Layout, Loose, History };

struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Kind kind;
};

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Key kKeys[] = {
    {"Backspace", Qt::Key_Backspace, {}, Kind::Exact},
    {"Delete", Qt::Key_Delete, {}, Kind::Exact},
    {"Ctrl+Backspace", Qt::Key_Backspace, kCtrl, Kind::Exact},
    {"Ctrl+Delete", Qt::Key_Delete, kCtrl, Kind::Exact},
    {"Left", Qt::Key_Left, {}, Kind::Exact},
    {"Right", Qt::Key_Right, {}, Kind::Exact},
    {"Shift+Left", Qt::Key_Left, kShift, Kind::Exact},
    {"Shift+Right", Qt::Key_Right, kShift, Kind::Exact},
    {"Ctrl+Left", Qt::Key_Left, kCtrl, Kind::Exact},
    {"Ctrl+Right", Qt::Key_Right, kCtrl, Kind::Exact},
    {"Ctrl+Shift+Left", Qt::Key_Left, kCtrl | kShift, Kind::Exact},
    {"Ctrl+Shift+Right", Qt::Key_Right, kCtrl | kShift, Kind::Exact},
    {"Ctrl+Home", Qt::Key_Home, kCtrl, Kind::Exact},
    {"Ctrl+Shift+End", Qt::Key_End, kCtrl | kShift, Kind::Exact},
    {"Ctrl+A", Qt::Key_A, kCtrl, Kind::Exact},
    {"Return", Qt::Key_Return, {}, Kind::Exact},
    {"Home", Qt::Key_Home, {}, Kind::Layout},
    {"End", Qt::Key_End, {}, Kind::Layout},
    {"Shift+Home", Qt::Key_Home, kShift, Kind::Layout},
    {"Shift+End", Qt::Key_End, kShift, Kind::Layout},
    {"Up", Qt::Key_Up, {}, Kind::Layout},
    {"Down", Qt::Key_Down, {}, Kind::Layout},
    {"Shift+Down", Qt::Key_Down, kShift, Kind::Layout},
    {"PageDown", Qt::Key_PageDown, {}, Kind::Layout},
};

struct Counts {
  long events = 0;
  long layoutResyncs = 0;
  long clusterStops = 0;
  long undoRedo = 0;
  long imCommits = 0;
  long plainInsideCluster = 0;
  long plainBrokePair = 0;
};

bool HasLoneSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool paired =
        (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ||
        (c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
    if (c.isSurrogate() && !paired) return true;
  }
  return false;
}

class Differential {
 public:
  Differential(unsigned seed, Counts& counts) : random_(seed), counts_(counts) {
    for (QAbstractScrollArea* box :
         {static_cast<QAbstractScrollArea*>(&own_), static_cast<QAbstractScrollArea*>(&plain_)}) {
      box->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
      box->resize(240, 160);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->show();
    }
    const QString start = QStringLiteral("The quick brown fox. Jumps over\nthe lazy dog");
    own_.setPlainText(start);
    plain_.setPlainText(start);
    // The first text went in as an undoable edit of the empty box.
    states_ = {QString(), start};
    current_ = 1;
  }

  // Runs count events; false at the first fault, with the events before it written out.
  bool run(long count) {
    for (long i = 0; i < count; ++i) {
      ++counts_.events;
      if (!step()) return false;
    }
    return finish();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QString plainText() const {
    return plain_.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
  }

  // Whether QPlainTextEdit's caret or anchor is where no standard puts a
  // cluster boundary: before an accent, a joiner or an emoji modifier, or
  // between the halves of a pair. (Qt 6.4 does so on lines with an Indic
  // conjunct; the box keeps to whole clusters.)
  bool plainInsideCluster() const {
    const QString text = plainText();
    for (const int pos : {plain_.textCursor().position(), plain_.textCursor().anchor()}) {
      if (pos <= 0 || pos >= text.size() || text.at(pos - 1) == u'\n') continue;
      char32_t next = text.at(pos).unicode();
      if (text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate()) return true;
      if (text.at(pos).isHighSurrogate() && pos + 1 < text.size()) {
        next = QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1));
      }
      if (QChar::isMark(next) || next == 0x200C || next == 0x200D ||
          (next >= 0x1F3FB && next <= 0x1F3FF)) {
        return true;
      }
    }
    return false;
  }

  void note(const QString& what) {
    log_.push_back(what);
    if (log_.size() > 40) log_.pop_front();
  }

  bool fail(const QString& why) {
    QString events;
    for (const QString& e : log_) events += QStringLiteral("  ") + e + u'\n';
    ADD_FAILURE() << why.toStdString() << "\nown text:   " << Escaped(own_.toPlainText())
                  << "\nplain text: " << Escaped(plainText()) << "\nown caret "
                  << own_.textCursor().anchor() << ".." << own_.textCursor().position()
                  << ", plain caret " << plain_.textCursor().anchor() << ".."
                  << plain_.textCursor().position() << "\nlast events:\n"
                  << events.toStdString();
    return false;
  }

  static std::string Escaped(const QString& text) {
    std::string out;
    for (const QChar c : text) {
      if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
        out += static_cast<char>(c.unicode());
      } else {
        char code[12];
        std::snprintf(code, sizeof code, "\\u%04X", c.unicode());
        out += code;
      }
    }
    return out;
  }

  void setPlainCursor(int anchor, int position) {
    QTextCursor cursor(plain_.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    plain_.setTextCursor(cursor);
  }
  // QPlainTextEdit takes the box's text and caret.
  void resync(bool text) {
    if (text) plain_.setPlainText(own_.toPlainText());
    setPlainCursor(own_.textCursor().anchor(), own_.textCursor().position());
  }

  void key(QWidget* box, const Key& k) { QTest::keyClick(box, k.key, k.modifiers); }
  void type(QWidget* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
  }

  bool step() {
    const QString before = own_.toPlainText();
    const int caretBefore = own_.textCursor().position();
    // A move from whole clusters stays on them (a double click's word may end
    // inside one, as QPlainTextEdit's does; Left then goes to its start).
    move_ = false;
    const bool wholeBefore =
        IsClusterBoundary(own_.store(), static_cast<std::size_t>(caretBefore)) &&
        IsClusterBoundary(own_.store(), static_cast<std::size_t>(own_.textCursor().anchor()));
    const bool cutBack = before.size() > kLongText && pick(3) == 0;
    const int choice = cutBack ? 0 : pick(100);
    Kind kind = Kind::Exact;
    if (cutBack) {
      note(QStringLiteral("Ctrl+A, Delete"));
      own_.selectAll();
      plain_.selectAll();
      QTest::keyClick(&own_, Qt::Key_Delete);
      QTest::keyClick(&plain_, Qt::Key_Delete);
    } else if (choice < 40) {
      const QString piece = Q(kPieces[pick(std::size(kPieces))]);
      note(QStringLiteral("type ") + QString::fromStdString(Escaped(piece)));
      type(&own_, piece);
      type(&plain_, piece);
    } else if (choice < 80) {
      const Key& k = kKeys[pick(std::size(kKeys))];
      note(QString::fromLatin1(k.name));
      kind = k.kind;
      const bool word =
          (k.modifiers & kCtrl) && (k.key == Qt::Key_Left || k.key == Qt::Key_Right ||
                                    k.key == Qt::Key_Backspace || k.key == Qt::Key_Delete);
      const bool deletes = k.key == Qt::Key_Backspace || k.key == Qt::Key_Delete;
      if (word && !(deletes && plain_.textCursor().hasSelection())) {
        // QPlainTextEdit may stop inside a cluster (a blank with an accent on
        // it); the box goes on to the cluster's end. Then only the checks hold.
        QTextCursor probe = plain_.textCursor();
        const bool forward = k.key == Qt::Key_Right || k.key == Qt::Key_Delete;
        probe.movePosition(forward ? QTextCursor::NextWord : QTextCursor::PreviousWord);
        if (!IsClusterBoundary(own_.store(), static_cast<std::size_t>(probe.position()))) {
          ++counts_.clusterStops;
          kind = Kind::Loose;
        }
      }
      move_ = k.key != Qt::Key_Backspace && k.key != Qt::Key_Delete && k.key != Qt::Key_Return;
      key(&own_, k);
      key(&plain_, k);
    } else if (choice < 86) {
      kind = Kind::Layout;
      const QPoint at(pick(240), pick(150));
      const int clicks = 1 + pick(3);
      // A double click's word ends where QPlainTextEdit's does, even before an
      // accent on punctuation.
      move_ = clicks == 1;
      note(QStringLiteral("click %1 at %2,%3").arg(clicks).arg(at.x()).arg(at.y()));
      for (QWidget* viewport : {own_.viewport(), plain_.viewport()}) {
        if (clicks == 1) QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        if (clicks >= 2) QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        if (clicks == 3) QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
      }
    } else if (choice < 92) {
      const int what = pick(3);
      const Qt::Key keys[] = {Qt::Key_C, Qt::Key_X, Qt::Key_V};
      note(QStringLiteral("Ctrl+") + QChar(u"CXV"[what]));
      if (what == 2) {
        const QString piece =
            Q(kPieces[pick(std::size(kPieces))]) + Q(kPieces[pick(std::size(kPieces))]);
        QApplication::clipboard()->setText(pick(2) ? piece : piece + QStringLiteral("\r\nz"));
      }
      QTest::keyClick(&plain_, keys[what], kCtrl);
      QString plainCopied = QApplication::clipboard()->text();
      plainCopied.replace(QChar::Nbsp, u' ');
      QTest::keyClick(&own_, keys[what], kCtrl);
      // QPlainTextEdit copies a no-break space as a space; the box keeps it.
      QString copied = QApplication::clipboard()->text();
      copied.replace(QChar::Nbsp, u' ');
      if (what < 2 && copied != plainCopied) {
        return fail(QStringLiteral("copied ") +
                    QString::fromStdString(Escaped(QApplication::clipboard()->text())) +
                    QStringLiteral(", QPlainTextEdit ") +
                    QString::fromStdString(Escaped(plainCopied)));
      }
    } else if (choice < 97) {
      const bool back = pick(3) != 0;
      note(back ? QStringLiteral("undo") : QStringLiteral("redo"));
      ++counts_.undoRedo;
      kind = Kind::History;
      if (back) {
        own_.undo();
      } else {
        own_.redo();
      }
      const QString now = own_.toPlainText();
      if (now != before) {
        // Back to an earlier text exactly, or forward to a later one.
        std::size_t found = states_.size();
        if (back) {
          for (std::size_t j = current_; j-- > 0;) {
            if (states_[j] == now) {
              found = j;
              break;
            }
          }
        } else {
          for (std::size_t j = current_ + 1; j < states_.size(); ++j) {
            if (states_[j] == now) {
              found = j;
              break;
            }
          }
        }
        if (found == states_.size()) {
          return fail(
              QStringLiteral("%1 gave a text that was never there").arg(back ? "undo" : "redo"));
        }
        current_ = found;
      }
    } else {
      ++counts_.imCommits;
      const QString piece = Q(kPieces[pick(std::size(kPieces))]);
      int start = pick(5) - 3;
      int length = pick(3);
      const auto caret = static_cast<long>(own_.textCursor().position());
      const auto size = static_cast<long>(own_.characterCount());
      // An input method replaces whole characters around the caret.
      const bool whole =
          !own_.textCursor().hasSelection() && caret + start >= 0 &&
          caret + start + length <= size &&
          IsClusterBoundary(own_.store(), static_cast<std::size_t>(caret + start)) &&
          IsClusterBoundary(own_.store(), static_cast<std::size_t>(caret + start + length));
      if (!whole) start = length = 0;
      note(QStringLiteral("commit %1 over %2+%3")
               .arg(QString::fromStdString(Escaped(piece)))
               .arg(start)
               .arg(length));
      QInputMethodEvent commit;
      commit.setCommitString(piece, start, length);
      QApplication::sendEvent(&own_, &commit);
      QApplication::sendEvent(&plain_, &commit);
    }
    if (!wholeBefore) move_ = false;
    return check(kind, before, caretBefore);
  }

  bool check(Kind kind, const QString& before, int caretBefore) {
    const int plainCaret = plain_.textCursor().position();
    const QString text = own_.toPlainText();
    if (HasLoneSurrogate(text)) return fail(QStringLiteral("a lone surrogate"));
    const int caret = own_.textCursor().position();
    const int anchor = own_.textCursor().anchor();
    for (const int pos : {caret, anchor}) {
      if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() &&
          text.at(pos - 1).isHighSurrogate()) {
        return fail(QStringLiteral("caret or anchor %1 inside a pair").arg(pos));
      }
    }
    if (kind == Kind::Exact && HasLoneSurrogate(plainText()) && !HasLoneSurrogate(before)) {
      // QPlainTextEdit broke a pair; the box's text is checked above.
      ++counts_.plainBrokePair;
      kind = Kind::Loose;
    }
    const bool carets =
        caret == plain_.textCursor().position() && anchor == plain_.textCursor().anchor();
    if (kind == Kind::Exact && !carets && plainInsideCluster()) {
      // QPlainTextEdit's own fault: the box stays on whole clusters.
      ++counts_.plainInsideCluster;
      kind = Kind::Layout;
    }
    if (kind == Kind::Exact) {
      if (text != plainText()) return fail(QStringLiteral("the texts differ"));
      if (caret != plain_.textCursor().position() || anchor != plain_.textCursor().anchor()) {
        return fail(QStringLiteral("the carets differ"));
      }
    } else if (kind == Kind::Layout) {
      if (text != plainText()) return fail(QStringLiteral("the texts differ"));
      if (caret != plain_.textCursor().position() || anchor != plain_.textCursor().anchor()) {
        ++counts_.layoutResyncs;
        resync(false);
      }
    } else {
      resync(true);
    }
    // A move never stops inside a cluster unless QPlainTextEdit's stops there
    // too (Qt 6.4 can wrap a row before a joiner). Typing can leave the caret
    // inside one, in both boxes: a space typed before an accent takes the accent.
    if (move_ && caret != caretBefore && caret != plainCaret &&
        !IsClusterBoundary(own_.store(), static_cast<std::size_t>(caret))) {
      return fail(QStringLiteral("caret %1 inside a cluster").arg(caret));
    }
    if (kind != Kind::History && text != before) {
      states_.resize(current_ + 1);
      states_.push_back(text);
      current_ = states_.size() - 1;
    }
    return true;
  }

  // Undo all the way back to the empty box, then redo all the way forward (past
  // any undo left standing, to the newest text).
  bool finish() {
    while (own_.isUndoAvailable()) own_.undo();
    if (!own_.toPlainText().isEmpty()) return fail(QStringLiteral("undoing everything left text"));
    // Each redo gives back a text there was (several typed keys are one step).
    while (own_.isRedoAvailable()) {
      own_.redo();
      if (std::find(states_.begin(), states_.end(), own_.toPlainText()) == states_.end()) {
        return fail(QStringLiteral("redo gave a text that was never there"));
      }
    }
    if (own_.toPlainText() != states_.back()) {
      return fail(QStringLiteral("redoing everything did not give back the last text"));
    }
    return true;
  }

  std::mt19937 random_;
  Counts& counts_;
  LongTextEdit own_;
  QPlainTextEdit plain_;
  std::vector<QString> states_;
  std::size_t current_ = 0;
  std::deque<QString> log_;
  bool move_ = false;  // the event only moves the caret
};

TEST(TextBoxDifferential, AgreesWithQPlainTextEditEventByEvent) {
  const long total = Setting("TORVANE_TEXT_BOX_EVENTS", kDefaultEvents);
  const auto firstSeed = static_cast<unsigned>(Setting("TORVANE_TEXT_BOX_SEED", 1));
  QApplication::clipboard()->clear();
  Counts counts;
  long sessions = 0;
  for (unsigned seed = firstSeed; counts.events < total; ++seed, ++sessions) {
    Differential session(seed, counts);
    if (!session.run(std::min(kSessionLength, total - counts.events))) {
      ADD_FAILURE() << "seed " << seed;
      break;
    }
  }
  std::printf(
      "text box differential: %ld events in %ld sessions; carets set again after layout moves "
      "%ld, word stops inside a cluster %ld, undo/redo %ld, input-method commits %ld; "
      "QPlainTextEdit's caret inside a cluster %ld, its text with half a pair %ld\n",
      counts.events, sessions, counts.layoutResyncs, counts.clusterStops, counts.undoRedo,
      counts.imCommits, counts.plainInsideCluster, counts.plainBrokePair);
  RecordProperty("events", static_cast<int>(counts.events));
}

}  // namespace
}  // namespace torvane::ui

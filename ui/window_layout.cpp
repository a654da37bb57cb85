#include "ui/window_layout.h"

#include <algorithm>
#include <array>

namespace torvane::ui {
namespace {

constexpr FontSpec kButtonFont{"MS Sans Serif", 8.25, true, false};
constexpr FontSpec kFontButtonFont{"Arial", 9.75, true, true};
constexpr FontSpec kTextBoxFont{"MS Sans Serif", 9.75, false, false};
constexpr FontSpec kLabelFont{"MS Sans Serif", 8.25, true, false};
constexpr FontSpec kAlphabetNumberFont{"MS Sans Serif", 9.75, true, false};
constexpr std::optional<FontSpec> kDefaultFont{};

constexpr Rgb kBlue{128, 128, 255};
constexpr Rgb kYellow{255, 255, 128};

using K = ControlKind;

// What each figure means, one plain sentence for a newcomer.
constexpr const char* kAlphabetNumberTip =
    "Which of the 70 cipher alphabets the last cipher command used; 71 after an "
    "\"Automatic Decipher\" that found none.";
constexpr const char* kMatchedTip =
    "How many common-word hits the last \"Automatic Decipher\" found with the alphabet it "
    "stopped at.";
constexpr const char* kNeedsTip =
    "How many common-word hits an alphabet must exceed to pass \"Automatic Decipher\".";
constexpr const char* kOpsTip =
    "The number of operations of the last \"Automatic Decipher\" divided by its runtime in "
    "seconds.";
constexpr const char* kCharactersTip =
    "How many characters the text box held just after \"Load File\", a line break counting "
    "as two.";
constexpr const char* kOperationsTip =
    "A measure of the last \"Automatic Decipher\"'s work: the text's length times the 29 "
    "common words times the alphabet number it reached, plus the sum of its letters' "
    "positions.";
constexpr const char* kRuntimeTip = "How long the last \"Automatic Decipher\" took, in seconds.";

constexpr ShortcutSpec Keys(const char* keys) {
  return {QKeySequence::UnknownKey, keys};
}
constexpr ShortcutSpec Standard(QKeySequence::StandardKey key) {
  return {key, nullptr};
}

// clang-format off
constexpr std::array kControls{
  //          name             kind             caption                   left  top   width height background        font                 caption label    tooltip          shortcut
  ControlSpec{"lbllabel",      K::CaptionLabel, "Cipher Alphabet Number=", 240,  120,  855,  735, kBlue,            kLabelFont,          nullptr,         kAlphabetNumberTip},
  ControlSpec{"lblCNUM",       K::ValueLabel,   "0",                       1080, 480,  615,  375, kBlue,            kAlphabetNumberFont, "lbllabel",      nullptr},
  ControlSpec{"lblMatched",    K::CaptionLabel, "Matched=",                2400, 120,  855,  375, kBlue,            kLabelFont,          nullptr,         kMatchedTip},
  ControlSpec{"lblMatch",      K::ValueLabel,   "",                        3360, 120,  1215, 255, kBlue,            kLabelFont,          "lblMatched",    nullptr},
  ControlSpec{"lblneeds",      K::CaptionLabel, "Needs=",                  5520, 120,  735,  375, kBlue,            kLabelFont,          nullptr,         kNeedsTip},
  ControlSpec{"lblguess",      K::ValueLabel,   "",                        6240, 120,  855,  255, kBlue,            kLabelFont,          "lblneeds",      nullptr},
  ControlSpec{"LblOps",        K::CaptionLabel, "OPS=",                    7320, 120,  495,  255, kBlue,            kLabelFont,          nullptr,         kOpsTip},
  ControlSpec{"lblTops",       K::ValueLabel,   "",                        7920, 120,  2055, 255, kBlue,            kDefaultFont,        "LblOps",        nullptr},
  ControlSpec{"lblCharacters", K::CaptionLabel, "# of Characters=",        2040, 720,  1215, 495, kBlue,            kDefaultFont,        nullptr,         kCharactersTip},
  ControlSpec{"lblLength",     K::ValueLabel,   "",                        3360, 720,  1095, 375, kBlue,            kDefaultFont,        "lblCharacters", nullptr},
  ControlSpec{"lblcalc",       K::CaptionLabel, "Number of Operations=",   4680, 720,  1815, 255, kBlue,            kDefaultFont,        nullptr,         kOperationsTip},
  ControlSpec{"lblTcalc",      K::ValueLabel,   "",                        6360, 720,  1575, 255, kBlue,            kDefaultFont,        "lblcalc",       nullptr},
  ControlSpec{"lblRUN",        K::CaptionLabel, "Runtime in Seconds=",     8160, 720,  1575, 255, kBlue,            kDefaultFont,        nullptr,         kRuntimeTip},
  ControlSpec{"lblRunSec",     K::ValueLabel,   "",                        9720, 720,  1215, 255, kBlue,            kDefaultFont,        "lblRUN",        nullptr},
  // The text box lies over the two label boxes that reach below its top edge.
  ControlSpec{"txtText",       K::TextBox,      "",                        1680, 1080, 7935, 6855, kYellow,         kTextBoxFont,        nullptr,         nullptr},
  ControlSpec{"cmdcreate",     K::Button,       "Create Cipher",           240,  1320, 1215, 495, {255, 128, 128},  kButtonFont,         nullptr,         nullptr, Keys("Ctrl+Shift+E")},
  ControlSpec{"cmdNextCipher", K::Button,       "Decipher",                240,  1920, 1215, 495, kBlue,            kButtonFont,         nullptr,         nullptr, Keys("Ctrl+Shift+D")},
  ControlSpec{"cmdAuto",       K::Button,       "Automatic Decipher",      240,  2520, 1215, 495, kYellow,          kButtonFont,         nullptr,         nullptr, Keys("Ctrl+Shift+F")},
  ControlSpec{"cmdOriginal",   K::Button,       "Reload Original",         240,  3120, 1215, 495, {192, 255, 255},  kButtonFont,         nullptr,         nullptr, Keys("Ctrl+R")},
  ControlSpec{"cmdLoad",       K::Button,       "Load File",               240,  3720, 1215, 495, {128, 255, 128},  kButtonFont,         nullptr,         nullptr, Standard(QKeySequence::Open)},
  ControlSpec{"cmdSave",       K::Button,       "Save File",               240,  4320, 1215, 495, {255, 128, 128},  kButtonFont,         nullptr,         nullptr, Standard(QKeySequence::Save)},
  ControlSpec{"cmdErase",      K::Button,       "Erase Text",              240,  4920, 1215, 495, {0, 255, 255},    kButtonFont,         nullptr,         nullptr, Keys("Ctrl+N")},
  ControlSpec{"cmdfont",       K::Button,       "Font",                    240,  5520, 1215, 495, {0, 192, 0},      kFontButtonFont,     nullptr,         nullptr, Keys("Ctrl+T")},
  ControlSpec{"cmdPrint",      K::Button,       "Print",                   240,  6120, 1215, 495, {255, 0, 255},    kButtonFont,         nullptr,         nullptr, Standard(QKeySequence::Print)},
};
// clang-format on

}  // namespace

std::span<const ControlSpec> MainWindowControls() {
  return kControls;
}

LayoutExtent MainWindowExtent() {
  // The margin left of the buttons, kept on the far sides too.
  constexpr int kMargin = 240;
  LayoutExtent extent{0, 0};
  for (const ControlSpec& entry : kControls) {
    extent.width = std::max(extent.width, entry.left + entry.width + kMargin);
    extent.height = std::max(extent.height, entry.top + entry.height + kMargin);
  }
  return extent;
}

}  // namespace torvane::ui

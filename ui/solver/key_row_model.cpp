#include "ui/solver/key_row_model.h"

#include <QBrush>
#include <QFont>

namespace torvane::ui {
namespace {

constexpr int kLetters = 26;

char16_t CipherLetter(int index) {
  return static_cast<char16_t>(u'A' + index);
}

}  // namespace

QString KeyCellSpeech(char16_t cipher, const SubstitutionKey& key, bool fixed) {
  const std::optional<char16_t> plain = key.plainFor(cipher);
  QString speech =
      QStringLiteral("cipher %1, plain %2")
          .arg(QChar(cipher), plain ? QString(QChar(*plain)) : QStringLiteral("unknown"));
  if (fixed) speech += QStringLiteral(", fixed");
  return speech;
}

KeyRowModel::KeyRowModel(QObject* parent) : QAbstractTableModel(parent) {}

int KeyRowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

int KeyRowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLetters;
}

QVariant KeyRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column();
  const char16_t cipher = CipherLetter(column);
  const bool fixed = isFixed(column);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const std::optional<char16_t> plain = key_.plainFor(cipher);
      return plain ? QString(QChar(*plain)) : QString();
    }
    case Qt::AccessibleTextRole:
      return KeyCellSpeech(cipher, key_, fixed);
    case Qt::ToolTipRole:
      return fixed ? QStringLiteral("Fixed by you: the solver keeps it. Clear it to free it.")
                   : QStringLiteral("Type a plain letter to fix it.");
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    case Qt::FontRole: {
      QFont font;
      font.setBold(fixed);
      return font;
    }
    case Qt::BackgroundRole:
      if (fixed) return QBrush(QColor(255, 236, 160));
      return {};
    default:
      return {};
  }
}

QVariant KeyRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < kLetters) {
    if (role == Qt::DisplayRole) return QString(QChar(CipherLetter(section)));
    if (role == Qt::AccessibleTextRole)
      return QStringLiteral("cipher %1").arg(QChar(CipherLetter(section)));
  }
  if (orientation == Qt::Vertical && section == 0 && role == Qt::DisplayRole) {
    return QStringLiteral("plain");
  }
  return {};
}

Qt::ItemFlags KeyRowModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool KeyRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const QString text = value.toString().trimmed();
  if (text.isEmpty()) {
    freeLetter(index.column());
    return true;
  }
  const QChar letter = text.at(0).toUpper();
  if (text.size() != 1 || letter < u'A' || letter > u'Z') return false;
  fixLetter(index.column(), letter.unicode());
  return true;
}

SubstitutionKey KeyRowModel::fixedKey() const {
  SubstitutionKey fixedOnly;
  for (int index = 0; index < kLetters; ++index) {
    const std::optional<char16_t> plain = key_.plainFor(CipherLetter(index));
    if (isFixed(index) && plain) fixedOnly.set(CipherLetter(index), *plain);
  }
  return fixedOnly;
}

void KeyRowModel::fixLetter(int cipherIndex, char16_t plain) {
  if (cipherIndex < 0 || cipherIndex >= kLetters) return;
  SubstitutionKey key = key_;
  std::array<bool, 26> fixed = fixed_;
  // The cipher letter that had this plain letter loses it, and with it its fix.
  if (const std::optional<char16_t> other = key.cipherFor(plain)) {
    fixed[static_cast<std::size_t>(*other - u'A')] = false;
  }
  key.set(CipherLetter(cipherIndex), plain);
  fixed[static_cast<std::size_t>(cipherIndex)] = true;
  replaceKey(key, fixed);
}

void KeyRowModel::freeLetter(int cipherIndex) {
  if (cipherIndex < 0 || cipherIndex >= kLetters) return;
  SubstitutionKey key = key_;
  std::array<bool, 26> fixed = fixed_;
  key.clear(CipherLetter(cipherIndex));
  fixed[static_cast<std::size_t>(cipherIndex)] = false;
  replaceKey(key, fixed);
}

void KeyRowModel::setChosenKey(const SubstitutionKey& key) {
  std::array<bool, 26> fixed{};
  for (int index = 0; index < kLetters; ++index) {
    fixed[static_cast<std::size_t>(index)] = key.plainFor(CipherLetter(index)).has_value();
  }
  replaceKey(key, fixed);
}

void KeyRowModel::setSolvedKey(const SubstitutionKey& solved) {
  // The solver keeps the fixed letters; putting them back makes sure of it.
  SubstitutionKey key = solved;
  for (int index = 0; index < kLetters; ++index) {
    const std::optional<char16_t> plain = key_.plainFor(CipherLetter(index));
    if (isFixed(index) && plain) key.set(CipherLetter(index), *plain);
  }
  std::array<bool, 26> fixed = fixed_;
  for (int index = 0; index < kLetters; ++index) {
    auto& isFixedHere = fixed[static_cast<std::size_t>(index)];
    isFixedHere = isFixedHere && key.plainFor(CipherLetter(index)).has_value();
  }
  replaceKey(key, fixed);
}

void KeyRowModel::replaceKey(const SubstitutionKey& key, const std::array<bool, 26>& fixed) {
  if (key == key_ && fixed == fixed_) return;
  key_ = key;
  fixed_ = fixed;
  emit dataChanged(index(0, 0), index(0, kLetters - 1));
  emit keyChanged();
}

}  // namespace torvane::ui

#pragma once

#include <QAbstractTableModel>
#include <array>

#include "core/substitution_key.h"

namespace torvane::ui {

// The key as one row of 26 cells under the cipher letters A to Z, each holding its
// plain letter. A letter the user typed is fixed (the solver keeps it); the
// solver's letters are free. Editing a cell with a letter fixes it there, moving
// the letter away from any other cipher letter so the key stays one-to-one;
// editing it empty frees it.
class KeyRowModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit KeyRowModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const SubstitutionKey& key() const { return key_; }
  // The fixed letters alone, as the solver takes them.
  SubstitutionKey fixedKey() const;
  bool isFixed(int cipherIndex) const { return fixed_[static_cast<std::size_t>(cipherIndex)]; }

  // Cipher letter 0 to 25 reads `plain` (a letter, either case), fixed.
  void fixLetter(int cipherIndex, char16_t plain);
  // Cipher letter 0 to 25 becomes unknown and free.
  void freeLetter(int cipherIndex);
  // A key the user chose (a keyword, an alphabet, a pasted key): its known letters fixed.
  void setChosenKey(const SubstitutionKey& key);
  // The solver's key: taken for the free letters; the fixed ones stay.
  void setSolvedKey(const SubstitutionKey& key);

 signals:
  void keyChanged();

 private:
  void replaceKey(const SubstitutionKey& key, const std::array<bool, 26>& fixed);

  SubstitutionKey key_;
  std::array<bool, 26> fixed_{};
};

// "cipher Q, plain E": what a screen reader says for a cell.
QString KeyCellSpeech(char16_t cipher, const SubstitutionKey& key, bool fixed);

}  // namespace torvane::ui

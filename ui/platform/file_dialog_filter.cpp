#include "ui/platform/file_dialog_filter.h"

#include "ui/common/text_conversion.h"

namespace torvane::ui {
namespace {

QString QtPatterns(const QString& patterns) {
  QStringList qtPatterns;
  for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    qtPatterns << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return qtPatterns.join(u' ');
}

// Qt reads the patterns from the last parentheses, and shows only what comes
// before them (the dialog hides the details).
QString NameFilter(const QString& description, const QString& patterns) {
  return description + QStringLiteral(" (") + QtPatterns(patterns) + u')';
}

}  // namespace

QStringList NameFiltersFor(std::u16string_view filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList nameFilters;
  for (qsizetype index = 0; index < parts.size(); index += 2) {
    const bool paired = index + 1 < parts.size();
    const QString& description = parts[index];
    const QString& patterns = paired ? parts[index + 1] : parts[index];
    if (patterns.trimmed().isEmpty()) continue;
    nameFilters << NameFilter(description, patterns);
  }
  if (nameFilters.isEmpty()) nameFilters << NameFilter(QStringLiteral("*.*"), QStringLiteral("*"));
  return nameFilters;
}

}  // namespace torvane::ui

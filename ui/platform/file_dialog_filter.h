#pragma once

#include <QStringList>
#include <string_view>

namespace torvane::ui {

// The dialog's filter, "Description|pattern|Description|pattern", as Qt name
// filters. Patterns in one part are separated by ';'; "*.*" means every file, also
// those without a dot; a last part without its pair is a pattern that names itself.
QStringList NameFiltersFor(std::u16string_view filter);

}  // namespace torvane::ui

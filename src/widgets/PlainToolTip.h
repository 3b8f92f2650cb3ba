// A tip that shows its text as written. A tip takes text that looks like markup for markup: a name
// or place from a file holding "<b>" or "<img src=…>" would be shown bold, or load a picture.
#pragma once

#include <QString>

namespace kinshelf {

// The text itself, or where it could pass for markup, markup that shows it as written.
QString PlainToolTip(const QString& text);

}  // namespace kinshelf

// A tip that shows its text as written.
#include "widgets/PlainToolTip.h"

#include <QTextDocument>

namespace kinshelf {

QString PlainToolTip(const QString& text) {
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

}  // namespace kinshelf

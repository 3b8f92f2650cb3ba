// Message boxes whose text is shown as written. A box takes text that looks like markup for markup:
// a file name or an error holding "<b>" or "<img src=…>" would be shown bold, or load a picture.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kinshelf {

class PlainMessage {
 public:
  // A warning with an OK button, shown until it is closed.
  static void Warning(QWidget* parent, const QString& title, const QString& text);
  // The same with the critical icon.
  static void Critical(QWidget* parent, const QString& title, const QString& text);
};

}  // namespace kinshelf

// Message boxes whose text is shown as written.
#include "app/PlainMessage.h"

namespace kinshelf {

namespace {

void Show(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void PlainMessage::Warning(QWidget* parent, const QString& title, const QString& text) {
  Show(QMessageBox::Warning, parent, title, text);
}

void PlainMessage::Critical(QWidget* parent, const QString& title, const QString& text) {
  Show(QMessageBox::Critical, parent, title, text);
}

}  // namespace kinshelf

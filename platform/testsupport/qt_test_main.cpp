// Test main for tests that need the screen: one application object for the
// whole run, on the offscreen platform unless a display is chosen.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler qt_default_handler = nullptr;

// The offscreen screen says for every window that it cannot size or raise
// it; that says nothing about the program, so it stays out of the test log.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qt_default_handler != nullptr) qt_default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qt_default_handler = qInstallMessageHandler(quiet_offscreen);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

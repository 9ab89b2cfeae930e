#include "platform/start.h"

#include <QApplication>
#include <memory>

#include "platform/qt/qt_box_host.h"
#include "platform/runtime.h"

namespace platform {

int run_program(int argc, char** argv, ResourceTable table, const std::function<void()>& main_goal) {
  // QApplication keeps a reference to argc: it must outlive the application.
  static int application_argc = 0;
  application_argc = argc;
  std::unique_ptr<QApplication> application;
  if (QCoreApplication::instance() == nullptr) application = std::make_unique<QApplication>(application_argc, argv);

  install_resources(std::move(table));
  qt::install_qt_box_host();
  try {
    main_goal();
  } catch (const std::exception& exception) {
    // Outside every handler: the box, then the end of the program.
    const RuntimeError error = runtime_error_of(exception);
    report_runtime_error(error);
    return exit_status_for(error.code());
  }
  return 0;
}

}  // namespace platform

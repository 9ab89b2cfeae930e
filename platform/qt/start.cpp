#include "platform/start.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_box_host.h"
#include "platform/runtime.h"

namespace platform {
namespace {

// Qt ends the process with abort() when its platform plugin cannot start,
// as when there is no display to connect to. While the application is made,
// Qt's messages are held back: a fatal one ends the program with a single
// line of our own and a plain failure status; otherwise the held messages go
// out as they would have.
class PlatformStartGuard {
 public:
  explicit PlatformStartGuard(const char* program) {
    program_ = std::filesystem::path(program != nullptr ? program : "").filename().string();
    previous_ = qInstallMessageHandler(&PlatformStartGuard::hold);
  }
  ~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    for (const Held& m : held_) {
      const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
      qt_message_output(m.type, context, m.text);
    }
    held_.clear();
  }
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  struct Held {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
  };

  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s: no display could be opened\n", program_.c_str());
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
    held_.push_back({type, context.file != nullptr ? context.file : "", context.function != nullptr ? context.function : "",
                     context.category != nullptr ? context.category : "", context.line, text});
  }

  static inline std::string program_;
  static inline std::vector<Held> held_;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace

int run_program(int argc, char** argv, ResourceTable table, const std::function<void()>& main_goal) {
  // QApplication keeps a reference to argc: it must outlive the application.
  static int application_argc = 0;
  application_argc = argc;
  std::unique_ptr<QApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    const PlatformStartGuard guard(argc > 0 ? argv[0] : nullptr);
    application = std::make_unique<QApplication>(application_argc, argv);
  }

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

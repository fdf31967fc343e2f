#include "child_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace desktop_tests {

ChildResult runInChild(const std::string& what, const std::string& argument, std::chrono::seconds timeout) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GIROLANDIA_TEST_CHILD", QString::fromStdString(what));
  env.insert("GIROLANDIA_TEST_CHILD_ARGUMENT", QString::fromStdString(argument));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // Under the address sanitizer, memory freed goes back to the system at
  // once, as it does without it: a child that measures its memory measures
  // what the program holds. Leaks are the tests' own business, not the
  // child's: the leak check at its exit, while Qt's threads still run,
  // sometimes fails by itself.
  const QString asan = env.value("ASAN_OPTIONS");
  env.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") + "quarantine_size_mb=0:detect_leaks=0");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {});
  ChildResult result;
  if (!child.waitForStarted(10000)) return result;
  if (!child.waitForFinished(static_cast<int>(std::chrono::milliseconds(timeout).count()))) {
    child.kill();
    child.waitForFinished(10000);
    result.out = child.readAllStandardOutput().toStdString();
    return result;
  }
  result.out = child.readAllStandardOutput().toStdString();
  result.exited = child.exitStatus() == QProcess::NormalExit;
  result.status = child.exitCode();
  return result;
}

}  // namespace desktop_tests

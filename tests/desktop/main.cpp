// The desktop tests run headless on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "child_process.h"
#include "desktop/picture_renderer.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // Pictures are rendered on this thread alone; a test that wants the kept
  // threads makes a renderer of its own.
  desktop::PictureRenderer pictures(0);
  // Run again by a test, in a process of its own (child_process.h).
  if (const QByteArray child = qgetenv("GIROLANDIA_TEST_CHILD"); !child.isEmpty())
    return desktop_tests::runChild(child.toStdString(), qEnvironmentVariable("GIROLANDIA_TEST_CHILD_ARGUMENT").toStdString());
  return RUN_ALL_TESTS();
}

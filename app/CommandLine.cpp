#include "app/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "logic/Version.h"

namespace {

// The options the program knows. Qt's own options (-platform, -display, ...) are not among them.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Фигурон: a trainer for primary-school pupils that teaches the logical operations OR, AND,\n"
      "NOT and XOR by stamping shapes onto a picture. The interface is in Russian."));
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

void AnswerInformationOptions(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("figuron"));
  QCoreApplication::setApplicationVersion(QStringLiteral(FIGURON_VERSION));
  // Every option starts with a dash; a plain start makes no parser application at all.
  if (std::none_of(argv + 1, argv + argc, [](const char* a) { return a[0] == '-'; })) return;
  bool help_all = false;
  {
    // A core application only, so that nothing asks for a display yet.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Unknown options may be Qt's own; they are judged after the GUI application has taken those.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    help_all = parser.isSet(QStringLiteral("help-all"));
  }
  if (help_all) {
    // Qt lists its GUI options only with a GUI application; the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication gui(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(gui);
  }
}

bool CheckRemainingArguments() {
  QCommandLineParser parser;
  DescribeOptions(parser);
  QString error;
  if (!parser.parse(QCoreApplication::arguments()))
    error = parser.errorText();
  else if (!parser.positionalArguments().isEmpty())
    error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
  else
    return true;
  const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.constData(), qPrintable(error),
               name.constData());
  return false;
}

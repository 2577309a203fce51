#include "app/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "logic/Version.h"
#include "platform/Languages.h"

namespace {

const QString kLanguageOption = QStringLiteral("language");

// The options the program knows. Qt's own options (-platform, -display, ...) are not among them.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Figuron: a trainer for primary-school pupils that teaches the logical "
                     "operations OR, AND,\n"
                     "NOT and XOR by stamping shapes onto a picture. It speaks the desktop's "
                     "language where it\n"
                     "has a translation (%1), and Russian, its own, otherwise.")
          .arg(SpokenLanguages().join(QStringLiteral(", "))));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(
      QCommandLineOption(kLanguageOption,
                         QStringLiteral("Speak the language CODE (%1) instead of the desktop's.")
                             .arg(SpokenLanguages().join(QStringLiteral(", "))),
                         QStringLiteral("CODE")));
}

// What is wrong with `arguments` (the program's name first) once Qt has taken its own options;
// empty when nothing is.
QString ArgumentError(const QStringList& arguments) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  if (!parser.parse(arguments)) return parser.errorText();
  if (!parser.positionalArguments().isEmpty())
    return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
  if (parser.isSet(kLanguageOption)) {
    const QString code = parser.value(kLanguageOption);
    if (SpokenLanguageFor(code, SpokenLanguages()).isEmpty())
      return QStringLiteral("no translation for the language '%1'; the trainer speaks %2")
          .arg(code, SpokenLanguages().join(QStringLiteral(", ")));
  }
  return {};
}

// Writes `error` to the terminal with a pointer to --help; false when there was one.
bool ReportArgumentError(const QString& error) {
  if (error.isEmpty()) return true;
  const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.constData(), qPrintable(error),
               name.constData());
  return false;
}

// The options Qt's X11 platform takes and no other (the X11 plugin's own, and the aliases Qt
// takes while X11 is its first platform), and whether each takes a value.
bool IsX11Option(const QByteArray& option, bool* with_value) {
  static const char* const kWithValue[] = {"-display",  "-name",  "-visual",
                                           "-geometry", "-title", "-icon"};
  static const char* const kAlone[] = {"-nograb", "-dograb"};
  *with_value = std::any_of(std::begin(kWithValue), std::end(kWithValue),
                            [&](const char* name) { return option == name; });
  return *with_value || std::any_of(std::begin(kAlone), std::end(kAlone),
                                    [&](const char* name) { return option == name; });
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
    // Unknown options may be Qt's own; they are judged once a GUI application has taken those.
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

bool CheckArgumentsBeforeDisplay(int argc, char** argv) {
  if (argc < 2) return true;
  // The copy the offscreen application reads: every platform named becomes the offscreen one,
  // and the X11 platform's options are left out.
  std::vector<QByteArray> copy{QByteArray(argv[0])};
  for (int i = 1; i < argc; ++i) {
    QByteArray option(argv[i]);
    if (option.startsWith("--")) option.remove(0, 1);
    bool with_value = false;
    if (option == "-platform" && i + 1 < argc) {
      copy.insert(copy.end(), {QByteArray(argv[i]), QByteArrayLiteral("offscreen")});
      ++i;
    } else if (IsX11Option(option, &with_value)) {
      if (with_value) ++i;
    } else {
      copy.emplace_back(argv[i]);
    }
  }
  std::vector<char*> args;
  for (QByteArray& arg : copy) args.push_back(arg.data());
  args.push_back(nullptr);
  int count = static_cast<int>(copy.size());

  const bool platform_set = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QString error;
  {
    QApplication judge(count, args.data());
    error = ArgumentError(QCoreApplication::arguments());
  }
  if (platform_set)
    qputenv("QT_QPA_PLATFORM", platform);
  else
    qunsetenv("QT_QPA_PLATFORM");
  return ReportArgumentError(error);
}

bool CheckRemainingArguments() {
  return ReportArgumentError(ArgumentError(QCoreApplication::arguments()));
}

QString LanguageToSpeak(const QStringList& arguments, const LanguageEnvironment& environment) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  parser.parse(arguments);
  const QStringList spoken = SpokenLanguages();
  if (parser.isSet(kLanguageOption)) {
    const QString code = SpokenLanguageFor(parser.value(kLanguageOption), spoken);
    if (!code.isEmpty()) return code;
  }
  return DesktopLanguage(environment, spoken);
}

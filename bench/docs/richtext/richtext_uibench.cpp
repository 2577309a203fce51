// Growth of the rich-text reader: 2 500 ... 40 000 pieces of one shape (runs or groups in one
// paragraph, paragraphs, Unicode escapes, binary data) read into a fresh document, each size in
// fresh processes of this program, so nothing is shared between sizes. Printed per size: the time
// (the best of five loads in each of five processes: on a busy machine the fastest run is the one
// least disturbed), its ratio to the half size (linear growth is 2.0) and the peak memory of a
// process. Steps between times under 5 ms are printed but not judged: there the scheduler's noise
// is as large as the time itself.
// Up to 10 000 pieces also the whole path a pupil waits for: the same page loaded into the help
// dialog's view (371 x 301, offscreen) until its first screen is painted, beside Qt's own HTML
// reader loading the same text and formats into the same view, in the same run.
//
//   richtext_uibench [max pieces [max pieces on the view]]     (default 40000 10000)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "docs/richtext/RichTextReader.h"

namespace {

// \bin with 256 bytes that look like rich text, then two runs.
const char* BinaryPiece() {
  static const QByteArray piece =
      "\\bin256 " + QByteArray("{\\b}\\par").repeated(32) + "\\b a\\b0 b";
  return piece.constData();
}

struct Shape {
  const char* name;
  const char* rtf;   // one piece of the body
  const char* html;  // the same piece for Qt's reader
};

const Shape kShapes[] = {
    {"runs in one paragraph", "\\b a\\b0 b", "<b>a</b>b"},
    {"paragraphs", "\\b a\\b0 b\\par ", "<p><b>a</b>b</p>"},
    {"groups in one paragraph", "{\\b a}{\\i b}", "<b>a</b><i>b</i>"},
    {"Unicode escapes, 16 a piece",
     "\\u1060?\\u1061?\\u1062?\\u1063?\\u1064?\\u1065?\\u1066?\\u1067?"
     "\\u1068?\\u1069?\\u1070?\\u1071?\\u1072?\\u1073?\\u1074?\\u1075?",
     "&#1060;&#1061;&#1062;&#1063;&#1064;&#1065;&#1066;&#1067;"
     "&#1068;&#1069;&#1070;&#1071;&#1072;&#1073;&#1074;&#1075;"},
    {"binary data, 256 bytes a piece, between runs", BinaryPiece(), "<b>a</b>b"},
};

QByteArray Rtf(const Shape& shape, int pieces) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 " +
         QByteArray(shape.rtf).repeated(pieces) + "}";
}

QString Html(const Shape& shape, int pieces) {
  return QStringLiteral("<html><body style=\"font-family:'Times New Roman'; font-size:12pt\">") +
         QString::fromLatin1(shape.html).repeated(pieces) + QStringLiteral("</body></html>");
}

enum class Role { kReader, kView, kHtml };

// One measurement, printed in milliseconds: the reader alone, or loading the view and painting
// its first screen.
int RunOne(int argc, char** argv, Role role, const Shape& shape, int pieces) {
  QApplication app(argc, argv);
  const QByteArray rtf = Rtf(shape, pieces);
  const QString html = Html(shape, pieces);
  QElapsedTimer timer;
  if (role == Role::kReader) {
    // The best of five loads, each into a fresh document: the reader's own time, without what
    // the first load of a process pays once (allocator and format caches warming up).
    double best = 0;
    bool complete = true;
    for (int i = 0; i < 5; ++i) {
      QTextDocument document;
      timer.start();
      LoadRichText(document, rtf);
      const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      best = i == 0 ? ms : std::min(best, ms);
      complete = complete && document.characterCount() > pieces;
    }
    std::printf("%.3f\n", best);
    return complete ? 0 : 1;
  }
  QTextEdit view;
  view.setReadOnly(true);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(371, 301);
  view.show();
  QApplication::processEvents();
  timer.start();
  if (role == Role::kHtml) {
    view.setHtml(html);
  } else {
    LoadRichText(view, rtf);
  }
  view.viewport()->repaint();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::printf("%.3f\n", ms);
  return view.document()->characterCount() > pieces ? 0 : 1;
}

struct Sample {
  double ms = 0;
  long peakKib = 0;
};

Sample Measure(const char* self, const char* role, int shape, int pieces) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const std::string shapeText = std::to_string(shape), piecesText = std::to_string(pieces);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execl(self, self, role, shapeText.c_str(), piecesText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  char buffer[64] = {};
  const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer - 1);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s %s %s failed\n", role, shapeText.c_str(), piecesText.c_str());
  }
  return {std::atof(buffer), usage.ru_maxrss};
}

Sample Best(const char* self, const char* role, int shape, int pieces) {
  std::vector<Sample> samples;
  for (int i = 0; i < 5; ++i) samples.push_back(Measure(self, role, shape, pieces));
  return *std::min_element(samples.begin(), samples.end(),
                           [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
}

constexpr double kJudgedMs = 5;

std::string Growth(double now, double before) {
  return before > 0 ? QByteArray::number(now / before, 'f', 2).toStdString() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int shapeCount = static_cast<int>(std::size(kShapes));
  const char* const roles[] = {"--reader", "--view", "--html"};
  for (int role = 0; argc == 4 && role < 3; ++role) {
    if (std::strcmp(argv[1], roles[role]) != 0) continue;
    const int shape = std::atoi(argv[2]);
    if (shape < 0 || shape >= shapeCount) return 2;
    return RunOne(argc, argv, static_cast<Role>(role), kShapes[shape], std::atoi(argv[3]));
  }
  const int maxPieces = argc > 1 ? std::atoi(argv[1]) : 40000;
  const int maxOnView = argc > 2 ? std::atoi(argv[2]) : 10000;

  double worst = 0, worstOverall = 0;
  for (int shape = 0; shape < shapeCount; ++shape) {
    std::printf("%s (best of 5 fresh processes):\n", kShapes[shape].name);
    std::printf("  %7s  %10s %7s %9s  |  %12s %7s %12s %7s %9s\n", "pieces", "reader ms", "x/half",
                "peak KiB", "view+paint ms", "x/half", "Qt HTML ms", "x/half", "ours/Qt");
    Sample first, previous, previousView, previousHtml;
    int firstPieces = 0, doublings = 0;
    for (int pieces = 2500; pieces <= maxPieces; pieces *= 2) {
      const Sample reader = Best(argv[0], roles[0], shape, pieces);
      if (firstPieces == 0 && reader.ms >= kJudgedMs) {
        first = reader;
        firstPieces = pieces;
      } else if (firstPieces != 0) {
        ++doublings;
      }
      if (previous.ms >= kJudgedMs) worst = std::max(worst, reader.ms / previous.ms);
      std::printf("  %7d  %10.1f %7s %9ld", pieces, reader.ms,
                  Growth(reader.ms, previous.ms).c_str(), reader.peakKib);
      if (pieces <= maxOnView) {
        const Sample view = Best(argv[0], roles[1], shape, pieces);
        const Sample html = Best(argv[0], roles[2], shape, pieces);
        std::printf("  |  %12.1f %7s %12.1f %7s %9.2f", view.ms,
                    Growth(view.ms, previousView.ms).c_str(), html.ms,
                    Growth(html.ms, previousHtml.ms).c_str(), view.ms / html.ms);
        previousView = view;
        previousHtml = html;
      }
      std::printf("\n");
      std::fflush(stdout);
      previous = reader;
    }
    // Over the whole range the single sizes' noise evens out.
    if (doublings > 0) {
      const double overall = std::pow(previous.ms / first.ms, 1.0 / doublings);
      worstOverall = std::max(worstOverall, overall);
      std::printf("  growth per doubling from %d to %d pieces: %.2f\n", firstPieces,
                  firstPieces << doublings, overall);
    }
  }
  std::printf(
      "growth of the reader per doubling: at most %.2f from one size to the next, at most "
      "%.2f over the whole range (target at most 2.2)\n",
      worst, worstOverall);
  return 0;
}

// Growth of the rich-text reader: a page of 2 500 ... 40 000 pieces of one shape loaded into the
// help dialog's view (371 x 301, offscreen) until its first screen is painted, beside Qt's own HTML
// reader loading the same text and formats, in the same run. Each measurement is a fresh process
// of this program, so no document, format or font cache is shared between them. Printed per size:
// the time, its ratio to the half size (linear growth is 2.0), and the reader's time over Qt's.
//
//   richtext_uibench [max pieces]     (default 40000)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "docs/richtext/RichTextReader.h"

namespace {

struct Shape {
  const char* name;
  const char* rtf;   // one piece of the body
  const char* html;  // the same piece for Qt's reader
};

const Shape kShapes[] = {
    {"runs in one paragraph", "\\b a\\b0 b", "<b>a</b>b"},
    {"paragraphs", "\\b a\\b0 b\\par ", "<p><b>a</b>b</p>"},
    {"groups in one paragraph", "{\\b a}{\\i b}", "<b>a</b><i>b</i>"},
    {"Unicode escapes", "\\u1060?\\u1061?", "&#1060;&#1061;"},
    {"binary data in one paragraph", "\\bin2 xxab", "ab"},
};

QByteArray Rtf(const Shape& shape, int pieces) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 " +
         QByteArray(shape.rtf).repeated(pieces) + "}";
}

QString Html(const Shape& shape, int pieces) {
  return QStringLiteral("<html><body style=\"font-family:'Times New Roman'; font-size:12pt\">") +
         QString::fromLatin1(shape.html).repeated(pieces) + QStringLiteral("</body></html>");
}

// One measurement: load, then paint the view's first screen; prints the milliseconds.
int RunOne(int argc, char** argv, bool qtHtml, const Shape& shape, int pieces) {
  QApplication app(argc, argv);
  QTextEdit view;
  view.setReadOnly(true);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(371, 301);
  view.show();
  QApplication::processEvents();
  const QByteArray rtf = Rtf(shape, pieces);
  const QString html = Html(shape, pieces);
  QElapsedTimer timer;
  timer.start();
  if (qtHtml) {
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

Sample Median(const char* self, const char* role, int shape, int pieces) {
  std::vector<Sample> samples;
  for (int i = 0; i < 3; ++i) samples.push_back(Measure(self, role, shape, pieces));
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
  return samples[1];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int shapeCount = static_cast<int>(std::size(kShapes));
  if (argc == 4 && (std::strcmp(argv[1], "--reader") == 0 || std::strcmp(argv[1], "--html") == 0)) {
    const int shape = std::atoi(argv[2]);
    if (shape < 0 || shape >= shapeCount) return 2;
    return RunOne(argc, argv, argv[1][2] == 'h', kShapes[shape], std::atoi(argv[3]));
  }
  const int maxPieces = argc > 1 ? std::atoi(argv[1]) : 40000;

  double worst = 0;
  for (int shape = 0; shape < shapeCount; ++shape) {
    std::printf("%s (median of 3 fresh processes; load and first paint of the help view):\n",
                kShapes[shape].name);
    std::printf("  %7s  %10s %7s %10s  %10s %7s  %7s\n", "pieces", "reader ms", "x/half",
                "peak KiB", "Qt HTML ms", "x/half", "reader/Qt");
    Sample previous, previousHtml;
    for (int pieces = 2500; pieces <= maxPieces; pieces *= 2) {
      const Sample reader = Median(argv[0], "--reader", shape, pieces);
      const Sample html = Median(argv[0], "--html", shape, pieces);
      const bool first = previous.ms == 0;
      const double growth = first ? 0 : reader.ms / previous.ms;
      if (!first) worst = std::max(worst, growth);
      std::printf("  %7d  %10.1f %7s %10ld  %10.1f %7s  %7.2f\n", pieces, reader.ms,
                  first ? "" : QByteArray::number(growth, 'f', 2).constData(), reader.peakKib,
                  html.ms,
                  first ? "" : QByteArray::number(html.ms / previousHtml.ms, 'f', 2).constData(),
                  reader.ms / html.ms);
      previous = reader;
      previousHtml = html;
    }
  }
  std::printf("largest growth per doubling of the reader: %.2f (target at most 2.2)\n", worst);
  return 0;
}

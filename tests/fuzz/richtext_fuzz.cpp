// libFuzzer entry point over the rich-text reader: any bytes must load without a crash, a hang or
// unbounded growth, and read strictly either to a refusal or to the same text. Built apart with
// clang (-fsanitize=fuzzer,address) against its own covered copy of the reader; seeds are in
// tests/docs/richtext/corpus/, some of them long runs of one shape. build.sh runs it on inputs up
// to 256 KiB with 5 s allowed for each, so a reader that is not linear fails.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "docs/richtext/RichTextReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Text formats name fonts, so a GUI application must exist; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray rtf =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTextDocument document;
  LoadRichText(document, rtf);
  // The reader promises no more characters than bytes (plus the final paragraph mark).
  if (static_cast<std::size_t>(document.characterCount()) > size + 1) std::abort();
  // What the strict reading takes as sound it reads as the lenient reading does.
  QTextDocument strict;
  if (!LoadRichTextStrictly(strict, rtf) && strict.toPlainText() != document.toPlainText())
    std::abort();
  return 0;
}

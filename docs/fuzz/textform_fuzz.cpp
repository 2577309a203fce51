// libFuzzer target of the document list's text form: any bytes must end in a sound list or in
// one of the reader's errors, never in a crash, a hang or a leak; and what was read must write
// out, read back and write out again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "docs/DocListHost.h"
#include "docs/objects/MessageSink.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(detail));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Errors inside a stored list are shown as messages; here they go nowhere.
  static const bool quiet = [] {
    Classes::SetMessageHandler([](const QString&) {});
    return true;
  }();
  (void)quiet;

  TDocListHost host(nullptr);
  TDocList* list = host.DocList();
  try {
    list->ReadText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  } catch (const EParserError&) {
    return 0;
  } catch (const EDocList&) {
    return 0;
  }
  if (const QString problems = list->Audit(); !problems.isEmpty()) Fail("unsound list", problems);

  const QByteArray text = list->WriteText();
  TDocListHost again(nullptr);
  try {
    again.DocList()->ReadText(text);
  } catch (const Exception& e) {
    Fail("written text does not read back", e.Message());
  }
  if (again.DocList()->WriteText() != text) Fail("round trip differs", QString::fromUtf8(text));
  return 0;
}

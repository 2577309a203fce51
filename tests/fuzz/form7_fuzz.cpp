// libFuzzer target of the whole-form read into the help dialog: any text form read into a fresh
// TForm7 (over the form it was made with) must end in the dialog it describes or in one of the
// class library's errors, never in a crash, a hang or a leak. The dialog then writes out, reads
// back into another fresh dialog to the same text, and shows each of its pages in turn.
#include <QApplication>
#include <QByteArray>
#include <QTextEdit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "controls/LMDImageList.h"
#include "dialogs/Unit7.h"
#include "docs/DesignPoint.h"
#include "docs/component/DocsComponent.h"
#include "objects/Filer.h"
#include "objects/MessageSink.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(detail));
  std::abort();
}

// The main window's face list the dialogs' buttons take their faces from, painted once for all
// the inputs.
const TLMDImageList& Faces() {
  static const TLMDImageList faces = [] {
    TLMDImageList list;
    AddDrawnButtonFaces(list, 150);
    return list;
  }();
  return faces;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: the font caches it owns stay reachable until the process ends.
  static auto* app = new QApplication(*argc, *argv);
  (void)app;
  // Errors inside the stored page list are shown as messages and pauses do not wait; here they go
  // nowhere.
  Classes::SetMessageHandler([](const QString&) {});
  Pointer::SetSleeper([](quint32) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Parsing needs no dialog, and most inputs fail there: a dialog is made only for a text that
  // parses.
  Classes::TComponentResource resource;
  try {
    resource = Classes::ObjectTextToResource(input);
  } catch (const Exception&) {
    return 0;
  }
  TForm7 form(&Faces());
  try {
    Classes::ReadComponentRes(resource, &form);
  } catch (const Exception&) {
    return 0;
  }

  QByteArray text;
  try {
    text = form.WriteFormText();
  } catch (const Exception& e) {
    Fail("a dialog that was read does not write out", e.Message());
  }
  TForm7 again(&Faces());
  try {
    Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &again);
  } catch (const Exception& e) {
    Fail("written form does not read back", e.Message() + u'\n' + QString::fromUtf8(text));
  }
  if (again.WriteFormText() != text) Fail("round trip differs", QString::fromUtf8(text));

  TDocs* docs = form.Docs1;
  for (int i = -1; i <= docs->Count(); ++i) {
    docs->SetSelIndex(i);
    if (docs->RichEdit() != nullptr) (void)docs->RichEdit()->document()->characterCount();
  }
  return 0;
}

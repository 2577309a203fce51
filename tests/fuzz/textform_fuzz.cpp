// libFuzzer target of the document list's text form: any bytes must end in a sound list or in
// one of the reader's errors, never in a crash, a hang or a leak; what was read must write out,
// read back and write out again to the same text. The list lives on a form, so stored macro steps
// become live ones; every macro is then run, which may only select pages, pause (without
// waiting here) or end in one of the library's errors.
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "docs/DesignPoint.h"
#include "docs/DocListHost.h"
#include "objects/MessageSink.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(detail));
  std::abort();
}

// A form with a design point and a component that is neither a point nor a control. It declares
// no handlers of its own: the only methods a step could name are QObject's slots, which no step
// may reach.
class TFuzzForm : public QObject, public TCustomForm {
 public:
  TFuzzForm() {
    setObjectName(QStringLiteral("Form1"));
    auto* point = new TDesignPoint(this);
    point->SetName(QStringLiteral("DesignPoint1"));
    auto* plain = new TComponent(this);
    plain->SetName(QStringLiteral("Plain1"));
  }
  // A form without a moc run of its own: it answers the form interface by hand.
  void* qt_metacast(const char* name) override {
    if (name && qstrcmp(name, TCustomForm_iid) == 0) return static_cast<TCustomForm*>(this);
    return QObject::qt_metacast(name);
  }
};

void RunMacros(TDocList* list) {
  for (int i = 0; i < list->Count(); ++i) {
    TDoc* page = list->Items(i);
    for (TCustomMacro* macro :
         {page->MacroBack(), page->MacroDemo(), page->MacroNext(), page->MacroPrev()}) {
      for (int k = 0; k < macro->Count(); ++k) (void)macro->Items(k)->GetDisplayName();
      try {
        macro->Run();
      } catch (const Exception&) {
        // Steps that cannot run end here; those before stay performed.
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Errors inside a stored list are shown as messages and pauses do not wait; here they go
  // nowhere.
  static const bool quiet = [] {
    Classes::SetMessageHandler([](const QString&) {});
    Pointer::SetSleeper([](quint32) {});
    return true;
  }();
  (void)quiet;
  static TFuzzForm form;

  TDocListHost host(&form);
  TDocList* list = host.DocList();
  try {
    list->ReadText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  } catch (const EParserError&) {
    return 0;
  } catch (const EDocList&) {
    return 0;
  }
  if (const QString problems = list->Audit(); !problems.isEmpty()) Fail("unsound list", problems);
  RunMacros(list);
  if (const QString problems = list->Audit(); !problems.isEmpty())
    Fail("unsound list after running its macros", problems);

  const QByteArray text = list->WriteText();
  TDocListHost again(&form);
  try {
    again.DocList()->ReadText(text);
  } catch (const Exception& e) {
    Fail("written text does not read back", e.Message());
  }
  if (again.DocList()->WriteText() != text) Fail("round trip differs", QString::fromUtf8(text));
  return 0;
}

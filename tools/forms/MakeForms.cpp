// Writes the help dialog's stored form: the caption and the document component Docs1 with the
// three help pages (page0.rtf .. page2.rtf, in that order) and page 0 selected, in the text form
// of the component streaming. The dialog reads it back through the same streaming. A page with a
// file pageN.demo gets its demonstration (MacroDemo) from it: one step a line, the command's
// stored name and its one parameter, e.g. "mcMouseToControl Form1.SpeedButton4", "mcSleep 500".
//
//   figuron_make_forms <folder of the help pages> <Unit7.txt to write>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <cstdio>

#include "docs/DocListHost.h"
#include "objects/Filer.h"

namespace {

constexpr int kPageCount = 3;

// The form the pages are made on while they are written: steps need one to live on. It owns no
// components, so the steps' targets stay texts, resolved only on the dialog at run time.
class TStandInForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
};

struct TDemoError {
  QString text;
};

// Adds the steps of a demonstration file to `macro`; raises TDemoError for a line it cannot read.
void ReadDemonstration(const QString& path, const QByteArray& text, TCustomMacro* macro) {
  const QMetaEnum commands = QMetaEnum::fromType<Macro::TMacroCmd>();
  int line_number = 0;
  for (const QByteArray& raw : text.split('\n')) {
    ++line_number;
    const QByteArray line = raw.trimmed();
    if (line.isEmpty()) continue;
    const qsizetype space = line.indexOf(' ');
    const QByteArray name = space < 0 ? line : line.left(space);
    const QString argument =
        space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1).trimmed());
    const auto fail = [&](const char* what) {
      return TDemoError{
          QStringLiteral("%1:%2: %3").arg(path).arg(line_number).arg(QLatin1String(what))};
    };
    bool known = false;
    const int cmd = commands.keyToValue(name.constData(), &known);
    if (!known) throw fail("unknown command");
    TFilerMacroItem stored(nullptr);
    stored.SetCmd(Macro::TMacroCmd(cmd));
    if (!stored.SetParameter(argument)) throw fail("the parameter is not a number");
    if (argument.isEmpty()) throw fail("the step has no parameter");
    static_cast<TMacroItem*>(macro->Add())->Assign(&stored);
  }
}

Classes::FormProperty Property(const QByteArray& name, Classes::FormValue::Kind kind,
                               const QByteArray& text) {
  Classes::FormValue value;
  value.kind = kind;
  value.text = text;
  return {name, value, 0};
}

// "object Form7: TForm7 / Caption / object Docs1: TDocs / RichEdit / List / Selected / end end".
// The pages are stored as every page with default settings is: only the text of each.
struct TPageData {
  QByteArray rtf;
  QString demo_path;  // empty when the page has no demonstration
  QByteArray demo;
};

Classes::FormObject HelpForm(const std::vector<TPageData>& pages) {
  TStandInForm stand_in;
  TDocListHost host(&stand_in);
  for (const TPageData& page : pages) {
    TDoc* doc = host.DocList()->AddDoc(0);
    doc->SetRTFText(page.rtf);
    if (!page.demo_path.isEmpty()) ReadDemonstration(page.demo_path, page.demo, doc->MacroDemo());
  }
  host.SetSelIndex(0);
  Classes::FormObject docs = Classes::WriteComponentRes(QString(), &host).object;
  docs.name = "Docs1";
  docs.class_name = "TDocs";
  // The view reference is a published property: it comes before "List" and "Selected".
  docs.properties.insert(docs.properties.begin(),
                         Property("RichEdit", Classes::FormValue::Ident, "RichEdit1"));

  Classes::FormObject form;
  form.name = "Form7";
  form.class_name = "TForm7";
  form.properties.push_back(Property("Caption", Classes::FormValue::String,
                                     QStringLiteral("Методические указания").toUtf8()));
  form.children.push_back(std::move(docs));
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <help page folder> <output file>\n", argv[0]);
    return 2;
  }
  const QDir pages_dir(QString::fromLocal8Bit(argv[1]));
  std::vector<TPageData> pages;
  for (int i = 0; i < kPageCount; ++i) {
    QFile page(pages_dir.filePath(QStringLiteral("page%1.rtf").arg(i)));
    if (!page.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(page.fileName()));
      return 1;
    }
    TPageData data{page.readAll(), {}, {}};
    QFile demo(pages_dir.filePath(QStringLiteral("page%1.demo").arg(i)));
    if (demo.exists()) {
      if (!demo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(demo.fileName()));
        return 1;
      }
      data.demo_path = demo.fileName();
      data.demo = demo.readAll();
    }
    pages.push_back(std::move(data));
  }
  try {
    const QByteArray text = Classes::FormatTextForm(HelpForm(pages));
    const QString out_path = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(out_path).absolutePath());
    QFile out(out_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const TDemoError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.text));
    return 1;
  }
  return 0;
}

#include "MakeForms.moc"

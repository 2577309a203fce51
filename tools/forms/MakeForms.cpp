// Writes the help dialog's stored form: the caption and the document component Docs1 with the
// three help pages (page0.rtf .. page2.rtf, in that order) and page 0 selected, in the text form
// of the component streaming. The dialog reads it back through the same streaming.
//
//   figuron_make_forms <folder of the help pages> <Unit7.txt to write>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "docs/DocListHost.h"
#include "docs/objects/Filer.h"

namespace {

constexpr int kPageCount = 3;

Classes::FormProperty Property(const QByteArray& name, Classes::FormValue::Kind kind,
                               const QByteArray& text) {
  Classes::FormValue value;
  value.kind = kind;
  value.text = text;
  return {name, value, 0};
}

// "object Form7: TForm7 / Caption / object Docs1: TDocs / RichEdit / List / Selected / end end".
// The pages are stored as every page with default settings is: only the text of each.
Classes::FormObject HelpForm(const std::vector<QByteArray>& pages) {
  TDocListHost host(nullptr);
  for (const QByteArray& text : pages) host.DocList()->AddDoc(0)->SetRTFText(text);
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
  std::vector<QByteArray> pages;
  for (int i = 0; i < kPageCount; ++i) {
    QFile page(pages_dir.filePath(QStringLiteral("page%1.rtf").arg(i)));
    if (!page.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(page.fileName()));
      return 1;
    }
    pages.push_back(page.readAll());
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
  }
  return 0;
}

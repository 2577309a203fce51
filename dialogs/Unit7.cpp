#include "dialogs/Unit7.h"

#include <QFile>
#include <QTextEdit>

#include "controls/LMDMMButton.h"
#include "docs/component/DocsComponent.h"
#include "docs/objects/Exceptions.h"
#include "docs/objects/Filer.h"

namespace {

// Courier New, character height 16, normal weight: the dialog's own font, used by the view.
QFont DialogFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(16);
  font.setBold(false);
  return font;
}

}  // namespace

TForm7::TForm7(const TLMDImageList* faces, QWidget* parent) : TDialogForm(parent, 391, 380) {
  setObjectName(QStringLiteral("Form7"));
  setFont(DialogFont());

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(10, 10, 371, 301);
  RichEdit1->setReadOnly(true);
  // Always there, so every page wraps at the same width.
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  Classes::InsertComponent(this, RichEdit1);

  LMDMMButton1 = MakeCloseButton(faces, QStringLiteral("ОК"), 125, 325);
  LMDMMButton1->setObjectName(QStringLiteral("LMDMMButton1"));
  Classes::InsertComponent(this, LMDMMButton1);

  Docs1 = new TDocs(this);
  Docs1->SetName(QStringLiteral("Docs1"));

  QFile stored(QString::fromLatin1(kFormResource));
  if (!stored.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("Resource %1 not found").arg(stored.fileName()));
  Classes::ReadComponentRes(Classes::ObjectTextToResource(stored.readAll()), this);
}

void TForm7::showEvent(QShowEvent* event) {
  TDialogForm::showEvent(event);
  RichEdit1->setFocus();
}

void TForm7::ShowPage(const QString& caption, int index) {
  SetCaption(caption);
  Docs1->SetSelIndex(index);
  ShowModalCentred();
}

QByteArray TForm7::WriteFormText() {
  Classes::FormObject form;
  form.name = objectName().toUtf8();
  form.class_name = Classes::StreamClassName(this).toUtf8();
  TWriter caption(this);
  caption.WriteString(Caption().toUtf8());
  form.properties.push_back({"Caption", std::move(*caption.Value()), 0});
  form.children.push_back(Classes::WriteComponentRes(Docs1->Name(), Docs1).object);
  return Classes::FormatTextForm(form);
}

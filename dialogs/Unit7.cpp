#include "dialogs/Unit7.h"

#include <QFile>
#include <QTextEdit>
#include <QTimer>

#include "controls/LMDMMButton.h"
#include "docs/component/DocsComponent.h"
#include "docs/component/LiveDemo.h"
#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "objects/MessageSink.h"

namespace {

// "Показать": beside "ОК" (which ends at 275), almost to the dialog's right edge.
constexpr int kShowLeft = 280;
constexpr int kShowWidth = 104;

// Courier New, character height 16, normal weight: the dialog's own font, used by the view.
QFont DialogFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(16);
  font.setBold(false);
  return font;
}

// The stored form, parsed once: it is a constant of the program, read into every dialog made.
const Classes::TComponentResource& StoredForm() {
  static const Classes::TComponentResource form = [] {
    QFile stored(QString::fromLatin1(TForm7::kFormResource));
    if (!stored.open(QIODevice::ReadOnly))
      throw EReadError(QStringLiteral("Resource %1 not found").arg(stored.fileName()));
    return Classes::ObjectTextToResource(stored.readAll());
  }();
  return form;
}

}  // namespace

TForm7::TForm7(const TLMDImageList* faces, QWidget* parent) : TClosingDialogForm(parent, 391, 380) {
  setObjectName(QStringLiteral("Form7"));
  setFont(DialogFont());

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setGeometry(10, 10, 371, 301);
  RichEdit1->setReadOnly(true);
  // Always there, so every page wraps at the same width.
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  OwnComponent(RichEdit1, "RichEdit1");

  LMDMMButton1 = MakeCloseButton(faces, QStringLiteral("ОК"), 125, 325);
  OwnComponent(LMDMMButton1, "LMDMMButton1");
  // "Показать" fits beside "ОК", which keeps its place: a narrower button with faces of its
  // width, painted as the main window paints the faces of "ОК".
  LMDMMButton2 = MakeFacedButton(&SharedDrawnButtonFaces(kShowWidth), 0, QStringLiteral("Показать"),
                                 QRect(kShowLeft, 325, kShowWidth, 40));
  connect(LMDMMButton2, &TLMDMMButton::Click, this, &TForm7::LMDMMButton2Click);
  LMDMMButton2->hide();
  OwnComponent(LMDMMButton2, "LMDMMButton2");

  Docs1 = new TDocs(this);
  Docs1->SetName(QStringLiteral("Docs1"));

  Classes::ReadComponentRes(StoredForm(), this);
}

void TForm7::showEvent(QShowEvent* event) {
  TClosingDialogForm::showEvent(event);
  RichEdit1->setFocus();
}

void TForm7::ShowPage(const QString& caption, int index, bool offer_demonstration) {
  SetCaption(caption);
  Docs1->SetSelIndex(index);
  const TDoc* page = Docs1->DocList()->SelectedDoc();
  const bool demonstration = offer_demonstration && page && page->MacroDemo()->Count() > 0;
  LMDMMButton2->setVisible(demonstration);
  demonstration_asked_ = false;
  ShowModalCentred();
  if (demonstration_asked_) {
    demonstration_asked_ = false;
    // Played from the message loop, after the caller's own steps (entering free mode clears the
    // picture after the page), so the picture it makes stays.
    QTimer::singleShot(0, this, &TForm7::ShowDemonstration);
  }
}

void TForm7::LMDMMButton2Click() {
  demonstration_asked_ = true;
  accept();
}

void TForm7::ShowDemonstration() {
  try {
    RunLiveDemo(Docs1);
  } catch (const Exception& e) {
    Classes::ShowMessage(e.Message());
  }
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

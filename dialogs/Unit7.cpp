#include "dialogs/Unit7.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextEdit>
#include <QTimer>
#include <map>

#include "controls/LMDMMButton.h"
#include "dialogs/CaretBrowsing.h"
#include "docs/component/DocsComponent.h"
#include "docs/component/LiveDemo.h"
#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "objects/MessageSink.h"
#include "platform/Translations.h"

namespace {

// "ОК" alone is centred at 125; with "Показать" beside it the two buttons, alike in size, face
// and font, are centred together 10 pixels apart.
constexpr int kButtonTop = 325;
constexpr int kOkAloneLeft = 125;
constexpr int kPairLeft = 40;
constexpr int kPairGap = 10;

std::optional<QByteArray>& HelpFormOverride() {
  static std::optional<QByteArray> text;
  return text;
}

// Courier New, character height 16, normal weight: the dialog's own font, used by the view.
QFont DialogFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(16);
  font.setBold(false);
  return font;
}

// A text view lays its empty document out as it is made, in the application's font, which nothing
// shows at start-up: made while that is `font_in_use` instead (a font already loaded), it opens no
// font file for nothing. The view itself takes the dialog's font as ever.
QTextEdit* MakeTextView(QWidget* dialog, const QFont& font_in_use) {
  const QFont application_font = QGuiApplication::font();
  QGuiApplication::setFont(font_in_use);
  auto* view = new QTextEdit(dialog);
  QGuiApplication::setFont(application_font);
  return view;
}

// The stored form the dialog reads, parsed: the embedded one of the trainer's language once, as
// it is a constant of the program read into every dialog made; a replacement given for tests each
// time. EReadError when the embedded one is missing.
const Classes::TComponentResource& StoredForm() {
  if (HelpFormOverride()) {
    static Classes::TComponentResource replacement;
    replacement = Classes::ObjectTextToResource(*HelpFormOverride());
    return replacement;
  }
  static std::map<QString, Classes::TComponentResource> forms;
  const QString path = TForm7::FormResource(CurrentLanguage());
  auto form = forms.find(path);
  if (form == forms.end()) {
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly))
      throw EReadError(QStringLiteral("Resource %1 not found").arg(stored.fileName()));
    form = forms.emplace(path, Classes::ObjectTextToResource(stored.readAll())).first;
  }
  return form->second;
}

}  // namespace

TForm7::TForm7(const TLMDImageList* faces, QWidget* parent) : TClosingDialogForm(parent, 391, 380) {
  setObjectName(QStringLiteral("Form7"));
  setFont(DialogFont());

  RichEdit1 = MakeTextView(this, parent ? parent->font() : DialogFont());
  RichEdit1->setGeometry(10, 10, 371, 301);
  RichEdit1->setReadOnly(true);
  // Always there, so every page wraps at the same width.
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  EnableCaretBrowsing(RichEdit1);
  OwnComponent(RichEdit1, "RichEdit1");

  LMDMMButton1 = MakeCloseButton(faces, OkCaption(), kOkAloneLeft, kButtonTop);
  OwnComponent(LMDMMButton1, "LMDMMButton1");
  LMDMMButton2 = MakeFacedButton(faces, 0, tr("Показать"),
                                 QRect(kPairLeft + LMDMMButton1->width() + kPairGap, kButtonTop,
                                       LMDMMButton1->width(), LMDMMButton1->height()));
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
  LMDMMButton1->move(demonstration ? kPairLeft : kOkAloneLeft, kButtonTop);
  LMDMMButton2->setVisible(demonstration);
  demonstration_asked_ = false;
  // A screen reader reads the whole page as the dialog opens.
  setAccessibleDescription(RichEdit1->toPlainText());
  ShowModalCentred();
  if (demonstration_asked_) {
    demonstration_asked_ = false;
    // Played from the message loop, after the caller's own steps (entering free mode clears the
    // picture after the page), so it borrows the area as the caller leaves it.
    QTimer::singleShot(0, this, &TForm7::ShowDemonstration);
  }
}

void TForm7::LMDMMButton2Click() {
  demonstration_asked_ = true;
  accept();
}

void TForm7::ShowDemonstration() {
  try {
    RunLiveDemo(Docs1, DemonstrationBorrow);
  } catch (const Exception& e) {
    // The component's own message stays as it is, English; a line in the trainer's language
    // says what happened.
    Classes::ShowMessage(
        tr("Демонстрация остановлена из-за ошибки в её шагах.\n%1").arg(e.Message()));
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

QString TForm7::FormResource(const QString& language) {
  const QString own = QStringLiteral(":/resources/forms/%1/Unit7.txt").arg(language);
  return QFile::exists(own) ? own : QString::fromLatin1(kFormResource);
}

void SetHelpFormOverride(std::optional<QByteArray> text) { HelpFormOverride() = std::move(text); }

#include "dialogs/Unit8.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <optional>

#include "controls/Image.h"
#include "controls/LMDMMButton.h"
#include "controls/Label.h"
#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"

namespace {

constexpr int kLabelLeft = 170;
constexpr int kClientMargin = 180;  // the label's left edge plus 10 pixels on its right
constexpr int kMaxOuterWidth = 800;
constexpr int kIconSize = 32;

// The longest line followed by two spaces, the first of equally long lines. A CR ends a line and
// the character after it (the LF) goes with it.
QString MeasureString(const QString& text) {
  QString measure;
  auto take = [&measure](const QString& line) {
    if (line.size() + 2 > measure.size()) measure = line + QStringLiteral("  ");
  };
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      take(line);
      line.clear();
      ++i;
    } else {
      line += text[i];
    }
  }
  take(line);
  return measure;
}

struct Icon {
  QStyle::StandardPixmap pixmap;
  const char* name;  // what a screen reader says for it, untranslated (context "TForm8")
};

// The platform's standard icon of a message-box style code; none for other codes.
std::optional<Icon> IconOf(int icon_code) {
  switch (icon_code) {
    case TForm8::kIconError:
      return Icon{QStyle::SP_MessageBoxCritical, QT_TRANSLATE_NOOP("TForm8", "Ошибка")};
    case TForm8::kIconQuestion:
      return Icon{QStyle::SP_MessageBoxQuestion, QT_TRANSLATE_NOOP("TForm8", "Вопрос")};
    case TForm8::kIconWarning:
      return Icon{QStyle::SP_MessageBoxWarning, QT_TRANSLATE_NOOP("TForm8", "Предупреждение")};
    case TForm8::kIconInformation:
      return Icon{QStyle::SP_MessageBoxInformation, QT_TRANSLATE_NOOP("TForm8", "Сведения")};
    default:
      return std::nullopt;
  }
}

}  // namespace

TForm8::TForm8(const TLMDImageList* faces, QWidget* parent) : TClosingDialogForm(parent, 510, 111) {
  setObjectName(QStringLiteral("Form8"));
  Image1 = new TImage(this);
  Image1->setGeometry(69, 13, kIconSize, kIconSize);

  LMDSimpleLabel1 = new TLMDSimpleLabel(this);
  LMDSimpleLabel1->setGeometry(kLabelLeft, 10, 330, 91);
  LMDSimpleLabel1->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LMDSimpleLabel1->SetWordWrap(true);

  LMDMMButton1 = MakeCloseButton(faces, tr("Продолжить"), 10, 58);
  OwnComponent(Image1, "Image1");
  OwnComponent(LMDSimpleLabel1, "LMDSimpleLabel1");
  OwnComponent(LMDMMButton1, "LMDMMButton1");
}

void TForm8::InitializeAndShow(const QString& text, const QString& caption, int icon_code) {
  setWindowTitle(caption);
  // Qt breaks lines at LF and would draw a CR as a space.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  LMDSimpleLabel1->SetCaption(shown);

  const int w = LMDSimpleLabel1->fontMetrics().horizontalAdvance(MeasureString(text));
  int client_width = w + kClientMargin;
  // The outer width stays within 800 pixels.
  const int frame = FrameWidth();
  if (client_width + frame > kMaxOuterWidth) client_width = kMaxOuterWidth - frame;
  LMDSimpleLabel1->resize(client_width - kClientMargin, LMDSimpleLabel1->height());
  SetClientWidth(client_width);

  ShowIcon(icon_code);
  ShowModalCentred();
}

void TForm8::ShowIcon(int icon_code) {
  const std::optional<Icon> icon = IconOf(icon_code);
  Image1->setAccessibleName(icon ? tr(icon->name) : QString());
  if (!icon) {
    Image1->SetPicture(raster::Bitmap());
    return;
  }
  // The icon's alpha is composed over the dialog's colour, on which the image sits.
  QImage picture(kIconSize, kIconSize, QImage::Format_RGB32);
  picture.fill(ToQColor(clBtnFace));
  const QPixmap pixmap =
      style()->standardIcon(icon->pixmap, nullptr, this).pixmap(QSize(kIconSize, kIconSize), 1.0);
  QPainter painter(&picture);
  painter.drawPixmap((kIconSize - pixmap.width()) / 2, (kIconSize - pixmap.height()) / 2, pixmap);
  painter.end();
  Image1->SetPicture(FromQImage(picture));
}

// A screen reader reads the verdict out as it appears, as it does for an alert.
void TForm8::showEvent(QShowEvent* event) {
  TClosingDialogForm::showEvent(event);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

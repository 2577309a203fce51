/*
 * Builds the fixed heading, an empty hint label and the closing button once; each ShowHintFor call
 * then refills only the label and runs the dialog modally.
 */
#include "dialogs/Unit2.h"

#include <QString>

#include "controls/LMDLabel.h"
#include "controls/LMDMMButton.h"
#include "controls/Label.h"
#include "dialogs/CoreTexts.h"
#include "logic/Hints.h"
#include "logic/Names.h"
#include "logic/SpokenHint.h"

TForm2::TForm2(const TLMDImageList* faces, QWidget* parent) : TClosingDialogForm(parent, 347, 237) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(Translated(figuron::kHintCaption));

  LMDSimpleLabel1 = new TLMDSimpleLabel(this);
  LMDSimpleLabel1->setGeometry(13, 10, 321, 51);
  LMDSimpleLabel1->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LMDSimpleLabel1->SetWordWrap(true);
  LMDSimpleLabel1->SetCaption(tr("Простейший порядок  создания рисунка таков"));

  // Gets no caption here: ShowHintFor sets one before each showing.
  LMDLabel1 = new TLMDLabel(this);
  LMDLabel1->setGeometry(10, 70, 331, 101);
  LMDLabel1->SetAlignment(Qt::AlignCenter);
  LMDLabel1->SetWordWrap(true);

  // With a 150-pixel face, 98 on the left leaves 99 of the form's 347 on the right, so the button
  // sits centred.
  LMDMMButton1 = MakeCloseButton(faces, OkCaption(), 98, 185);
  OwnComponent(LMDSimpleLabel1, "LMDSimpleLabel1");
  OwnComponent(LMDLabel1, "LMDLabel1");
  OwnComponent(LMDMMButton1, "LMDMMButton1");
}

void TForm2::ShowHintFor(int task, int variant) {
  // Both texts are looked up before the modal call, so an exception from either leaves the dialog
  // unshown.
  LMDLabel1->SetCaption(QString::fromStdString(figuron::HintText(task, variant)));
  // A screen reader speaks the hint with every stamp's place; the label shows it as before.
  LMDLabel1->setAccessibleName(QString::fromStdString(figuron::SpokenHintText(task, variant)));
  ShowModalCentred();
}

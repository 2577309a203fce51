#pragma once

#include <QTest>
#include <functional>

#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/SpeedButton.h"
#include "platform/Cursor.h"
#include "support/PupilMoves.h"

namespace testsupport {

// A pupil at the main window who builds targets as their hints say: for each stamp the operation
// (unless it is down already) and the shape chosen on their buttons, then a click on the working
// area where the overlay shows the stamp. A test may give the pupil hands of its own.
struct Pupil {
  explicit Pupil(TForm1& window)
      : form(window),
        press_operation([this](int kind) {
          QTest::mouseClick(form.OperationButtons()[kind - 1], Qt::LeftButton);
        }),
        press_shape(
            [this](int kind) { QTest::mouseClick(form.ShapeButtons()[kind - 1], Qt::LeftButton); }),
        click_area([this](int x, int y) {
          SetCursorPosOverride(form.FlickerFreePaintBox1->mapToGlobal(QPoint(x, y)));
          QTest::mouseClick(form.FlickerFreePaintBox1, Qt::LeftButton, {}, QPoint(x, y));
        }) {}

  void Build(int task, int variant) const {
    for (const PupilStamp& stamp : PupilStamps(task, variant)) {
      if (!form.OperationButtons()[stamp.operation - 1]->Down()) press_operation(stamp.operation);
      press_shape(stamp.shape);
      click_area(stamp.at.x, stamp.at.y);
    }
  }
  // The target the series shows now.
  void BuildCurrentTarget() const { Build(form.Series.TaskNumber(), form.Series.VariantNumber()); }

  TForm1& form;
  std::function<void(int kind)> press_operation;
  std::function<void(int kind)> press_shape;
  std::function<void(int x, int y)> click_area;
};

}  // namespace testsupport

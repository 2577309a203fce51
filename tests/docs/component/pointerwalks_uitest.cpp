// The pointer walks to a widget's centre and to a design point of a widget form.
#include "docs/component/PointerWalks.h"

#include <gtest/gtest.h>
#include <QWidget>
#include <vector>

#include "docs/DesignPoint.h"
#include "tests/docs/PointerRecording.h"

namespace {

using pointertest::RecordedWalk;

TEST(PointerWalk, AimsAtTheCentreOfAControlAndAtADesignPoint) {
  RecordedWalk recorded;
  QWidget form;
  form.setGeometry(40, 30, 300, 200);
  auto* control = new QWidget(&form);
  control->setGeometry(10, 20, 75, 25);
  form.show();

  // Start off both axes so that the walk ends on the target itself.
  const QPoint centre = control->mapToGlobal(QPoint(37, 12));
  recorded.Start(centre + QPoint(30, 40));
  MovePointerToControl(control);
  EXPECT_EQ(recorded.pointer.pos, centre);
  EXPECT_EQ(recorded.pauses, std::vector<quint32>(50, 5));

  TDesignPoint point(&form);
  point.SetLeft(-5);
  point.SetTop(60);
  point.SetSleepPerPixel(2);
  const QPoint target = form.mapToGlobal(QPoint(-5, 60));
  recorded.Start(target - QPoint(6, 8));
  MovePointerToDesignPoint(&point, &form);
  EXPECT_EQ(recorded.pointer.pos, target);
  EXPECT_EQ(recorded.pauses, std::vector<quint32>(10, 2));
}

}  // namespace

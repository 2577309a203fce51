#pragma once

#include <gtest/gtest.h>
#include <QTest>
#include <memory>

#include "app/Startup.h"
#include "controls/FFPBox.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "raster/Bitmap.h"
#include "support/ModalCloser.h"

// The program's real forms on a large enough screen, the main window shown and activated (so free
// mode is entered), with the pupil's ways of using the working area.
class TrainerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
    TApplication::Instance().Initialize();
    SplashTicks = 0;  // each test is a new run of the program
    forms = std::make_unique<TFiguronForms>();
    form = &forms->Form1;
    // The first activation shows the splash and the free-mode help page; a pupil closes them.
    ModalCloser closer;
    form->show();
    form->activateWindow();  // on an X server without a window manager nothing else does
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->OnFirstActivate; }, 10000));
  }
  void TearDown() override {
    forms.reset();
    SetCursorPosOverride(std::nullopt);
    SetScreenInfoOverride(std::nullopt);
  }

  // What the working area shows now.
  raster::Bitmap Area() {
    raster::Bitmap buffer;
    form->FlickerFreePaintBox1->PaintInto(buffer);
    return buffer;
  }
  // Moves the mouse over the working area, with the cursor placed there too. A move to where the
  // pointer already is delivers no event, so it arrives from a neighbouring pixel.
  void MoveTo(int x, int y) {
    QTest::mouseMove(form->FlickerFreePaintBox1, QPoint(x + 1, y));
    SetCursorPosOverride(form->FlickerFreePaintBox1->mapToGlobal(QPoint(x, y)));
    QTest::mouseMove(form->FlickerFreePaintBox1, QPoint(x, y));
  }
  void ClickAt(int x, int y) {
    MoveTo(x, y);
    QTest::mouseClick(form->FlickerFreePaintBox1, Qt::LeftButton, {}, QPoint(x, y));
  }
  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  std::unique_ptr<TFiguronForms> forms;
  TForm1* form = nullptr;
};

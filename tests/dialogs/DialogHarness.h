#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "controls/LMDImageList.h"
#include "controls/LMDMMButton.h"
#include "dialogs/DialogForm.h"
#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "raster/Bitmap.h"

namespace dialogtest {

// The main window's face list: list 0 "drawnButtons" with the raised (0) and pressed (1) faces.
inline void AddMainWindowFaces(TLMDImageList& images) { AddDrawnButtonFaces(images, 150); }

// What happened while a dialog was shown modally by RunModal.
struct ModalRun {
  bool seen_modal = false;    // the dialog was up as the application's modal widget
  bool force_closed = false;  // still open after the watchdog's time: the test closed it
};

// Calls `show`, which is to show `dialog` modally and return when it closes, and runs `inside`
// once while the dialog is up and modal. A dialog that stays open for five seconds is rejected by
// a watchdog, so a dialog that ignores its closing action fails the test instead of hanging it.
inline ModalRun RunModal(QDialog& dialog, const std::function<void()>& show,
                         const std::function<void()>& inside) {
  ModalRun run;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (run.seen_modal || !dialog.isVisible() || QApplication::activeModalWidget() != &dialog)
      return;
    run.seen_modal = true;
    inside();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (!dialog.isVisible()) return;
    run.force_closed = true;
    dialog.reject();
  });
  poll.start();
  watchdog.start(5000);
  show();
  return run;
}

// The part of `b` at (left, top) of width x height.
inline raster::Bitmap Crop(const raster::Bitmap& b, int left, int top, int width, int height) {
  raster::Bitmap out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.SetPixel(x, y, b.PixelAt(left + x, top + y));
  return out;
}

// Compares what a button shows with a face of the list, away from the caption: every pixel the
// face masks (white) shows the dialog's colour, every other pixel of the 6-pixel band along the
// edges (outline, rim and plate outline) the face's own colour. Answers "" or the first
// difference.
inline std::string FaceMismatch(const raster::Bitmap& shown, const raster::Bitmap& face) {
  if (shown.Width() != face.Width() || shown.Height() != face.Height())
    return "shown " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height()) +
           ", face " + std::to_string(face.Width()) + "x" + std::to_string(face.Height());
  constexpr int kBand = 6;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) {
      const bool band =
          x < kBand || y < kBand || x >= face.Width() - kBand || y >= face.Height() - kBand;
      const raster::Pixel f = face.PixelAt(x, y);
      const raster::Pixel expected = f == 0xFFFFFF ? clBtnFace : f;
      if ((band || f == 0xFFFFFF) && shown.PixelAt(x, y) != expected) {
        char text[96];
        std::snprintf(text, sizeof text, "at (%d, %d): shown %06X, expected %06X", x, y,
                      shown.PixelAt(x, y), expected);
        return text;
      }
    }
  return {};
}

// The dialog's closing button, at `at`, shows the raised face of the main window's list while up
// and the pressed face while held down.
inline void ExpectButtonShowsFaces(QDialog& dialog, TLMDMMButton& button, QPoint at,
                                   const TLMDImageList& faces) {
  auto button_area = [&] { return Crop(GrabBitmap(dialog), at.x(), at.y(), 150, 40); };
  EXPECT_EQ(FaceMismatch(button_area(), faces.Image(0, 0)), "") << "raised face";
  button.setDown(true);
  EXPECT_EQ(FaceMismatch(button_area(), faces.Image(0, 1)), "") << "pressed face";
  button.setDown(false);
}

}  // namespace dialogtest
